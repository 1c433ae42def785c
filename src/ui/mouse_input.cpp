#include "app/form.h"
#include "ui/commands.h"
#include "ui/side_panel.h"

namespace kelmo {

namespace {
bool Within(int value, int low, int high) {
  return low <= value && value <= high;
}
} // namespace

// Every mouse button acts alike. The three picture buttons come first, then
// the field; a press anywhere else is ignored.
void TForm1::FormMouseDown(platform::MouseButton, int x, int y) {
  const int column = (x - BoardOriginX) / CellSize - 1;
  const int row = (y - BoardOriginY) / CellSize - 1;

  if (panel::NewGameButton.Contains(x, y)) {
    StartNewGame(*this);
  } else if (panel::SoundButton.Contains(x, y)) {
    ToggleSound(*this);
  } else if (panel::ExitButton.Contains(x, y)) {
    ExitGame();
  } else if (Within(column, 1, 9) && Within(row, 1, 9)) {
    PickRow = row - 1;
    PickCol = column - 1;
    PickCell();
  }
}

} // namespace kelmo
