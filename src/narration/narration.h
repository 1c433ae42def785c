#pragma once

#include "narration/play_moment.h"
#include "narration/story.h"
#include "platform/services/speaker.h"

#include <cstddef>
#include <vector>

namespace kelmo {

struct FormState;

// The game told in words: after every handler, what the player can know
// (the form's state) against what was last told, the difference said
// through the speaker. It only reads the state. The cue witness hands it
// the moments inside a handler that the end of it no longer shows.
//
// With no one listening it keeps no moments and forms no sentence: a
// handler costs it the speaker's Listening() and a flag.
class Narration {
public:
  Narration(const FormState &state, platform::Speaker &speaker);

  // A handler starts on `input`: its key, and the field cell a press picks
  // (a Space picks the cursor frame's cell, found here).
  void HandlerStarts(HandlerInput input = {});
  void HandlerEnded();

  // Whether this handler's moments are wanted.
  bool Recording() const { return Listening; }
  // The game opened a cue; only while Recording.
  void CueOpened(CueMeaning meaning);
  // The start-up speed measurement begins: "Please wait" is said at once,
  // since the wait is what the player waits through.
  void MeasurementStarts();

  // More cues than any handler opens; beyond these the moments are dropped.
  static constexpr std::size_t MaxMoments = 64;

private:
  const FormState &State;
  platform::Speaker &Voice;
  bool Listening = false;
  bool Stale = true;       // nothing told holds: the next handler starts afresh
  bool WaitTold = false;   // "Please wait" said in this handler
  HandlerInput Input;      // what the handler under way was given
  PlayMoment Told;         // the game as last told
  PlayMoment Shown;        // the board as the speaker last showed it
  bool BoardShown = false; // the speaker has been shown a board
  std::vector<PlayMoment> Moments;
};

} // namespace kelmo
