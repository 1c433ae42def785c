/*
 * Passes mouse presses to a narrated form built on fakes and records what it tells the speaker:
 * sentences pile up, while each board replaces the last.
 */
#include "support/narrated_test_form.h"

#include "support/test_form.h"

namespace kelmo::testing {

void RecordingSpeaker::Say(const std::string &sentence, platform::Urgency urgency) {
  Said.push_back((urgency == platform::Urgency::Assertive ? "!" : "") + sentence);
}

void RecordingSpeaker::ShowBoard(const std::vector<std::string> &cellNames, int cursorIndex) {
  Board = cellNames;
  Cursor = cursorIndex;
  ++Shown;
}

NarratedTestForm::NarratedTestForm() : Narrated(Services(), Voice) {
  Game().AppDir = "/game";
  DrawCheaply(Game(), Text);
}

void NarratedTestForm::PressCell(int row, int col) {
  // Field cell 1, 1 is board cell 2, 2, hence the added one; half a cell more reaches the centre.
  Narrated.FormMouseDown(platform::MouseButton::Left, CellX(col + 1) + CellSize / 2,
                         CellY(row + 1) + CellSize / 2);
}

} // namespace kelmo::testing
