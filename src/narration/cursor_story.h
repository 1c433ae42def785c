#pragma once

#include "narration/story.h"

#include <vector>

namespace kelmo {

// What the play of a handler told already, which the cursor frame's and the
// selection's sentences need not tell again.
struct PlayNews {
  bool Refused = false, Arrived = false, NewGame = false;
  int Arrival = -1; // the cell the moved ball arrived on
};

// The cursor frame's cell, when it moved or what it holds changed, but not
// when the arrival, the selection or a refusal just named it; then the
// selection, and a pick that changed nothing.
void TellCursor(const PlayMoment &told, const PlayMoment &now, const PlayNews &play,
                HandlerInput input, std::vector<SpokenSentence> &story);

} // namespace kelmo
