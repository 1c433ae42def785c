#include "app/form.h"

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

  if (Within(x, 570, 714) && Within(y, 231, 279)) {
    GameOver = 0;
    NoSelection = 1;
    FrameMode = 1;
    NewGame();
    DrawScreen();
  } else if (Within(x, 569, 714) && Within(y, 296, 339)) {
    SoundOn = SoundOn == 0 ? 1 : 0;
    DrawScreen();
  } else if (Within(x, 588, 693) && Within(y, 351, 399)) {
    ExitGame();
  } else if (Within(column, 1, 9) && Within(row, 1, 9)) {
    PickRow = row - 1;
    PickCol = column - 1;
    PickCell();
  }
}

} // namespace kelmo
