#pragma once

#include <string>
#include <vector>

namespace kelmo::platform {

// How a sentence may interrupt what the player's screen reader is saying:
// news of play waits for a pause, the end of the game and a file that could
// not be loaded cut in.
enum class Urgency { Polite, Assertive };

// Where the game's narration goes: whatever the player's screen reader
// listens to on this system (a live region, a speech server, UI Automation,
// a line of text). The narration forms its sentences from the game's state;
// a speaker only passes them on, and never blocks or slows the game.
class Speaker {
public:
  virtual ~Speaker() = default;

  // Whether anyone listens. While false the narration only keeps track of
  // what changed, and forms no sentence.
  virtual bool Listening() const = 0;

  // One sentence, in the order the narration tells them.
  virtual void Say(const std::string &sentence, Urgency urgency) = 0;

  // The board as a player reads it cell by cell: 81 names, row by row from
  // the top left ("Row 3, column 5: red ball, triangle mark"), and the index
  // of the cell under the cursor frame. Only a backend that shows the board
  // as a readable grid (the page) needs it.
  virtual void ShowBoard(const std::vector<std::string> &cellNames, int cursorIndex) {
    (void)cellNames;
    (void)cursorIndex;
  }
};

} // namespace kelmo::platform
