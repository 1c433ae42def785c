#pragma once

#include "narration/play_moment.h"
#include "platform/services/speaker.h"

#include <string>
#include <vector>

namespace kelmo {

struct SpokenSentence {
  std::string Text;
  platform::Urgency Urgency = platform::Urgency::Polite;
  friend bool operator==(const SpokenSentence &, const SpokenSentence &) = default;
};

// What the handler was given: the key pressed, and the field cell a key
// or a press picked (-1 for none); `Afresh` when the player has heard
// nothing of the game before it.
struct HandlerInput {
  int Key = -1;
  int Picked = -1;
  bool Afresh = false;
};

// What one handler did, told in sentences: `told` is what the player last
// heard, `moments` the moments the handler opened a cue at, in order, and
// `now` the game after the handler. In the order it happened: a refused or
// accepted move, the runs the arrival completed, then each new ball, the
// runs a ball completed told before the next ball; then the cursor frame's
// cell and the selection, the sound switch and the end of the wait; the end
// of the game last. A new game is told before its balls.
//
// A handler may remove runs and place balls that are gone again before it
// ends, so the moments carry it: every run check opens the removal cue with
// the ball it checks at CurRow, CurCol, so what vanished between one check
// and the next moment is that check's runs; a move opens the move cue
// first, and the first check after it is the arrival's, every other check a
// new ball's.
std::vector<SpokenSentence> TellHandler(const PlayMoment &told,
                                        const std::vector<PlayMoment> &moments,
                                        const PlayMoment &now, HandlerInput input = {});

// "Row 3, column 5: red ball, triangle mark" for every cell of the field.
std::vector<std::string> CellNames(const PlayMoment &moment);

} // namespace kelmo
