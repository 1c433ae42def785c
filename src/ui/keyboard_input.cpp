#include "app/form.h"
#include "ui/commands.h"

namespace kelmo {

namespace vk = platform::vk;

// S, Esc and F2 act like the picture buttons. Every other key moves the
// cursor frame, picks the cell under it, or does nothing, and then redraws.
void TForm1::FormKeyDown(int key) {
  if (key == vk::S) {
    ToggleSound(*this);
    return;
  }
  if (key == vk::Escape) {
    ExitGame();
    return;
  }
  if (key == vk::F2) {
    StartNewGame(*this);
    return;
  }

  // The arrows move only the cursor; a selected ball keeps its yellow frame.
  auto frameRule = [this] { FrameMode = NoSelection == 1 ? 1 : 2; };
  switch (key) {
  case vk::Up:
    CursorRow = CursorRow == 1 ? 9 : CursorRow - 1;
    frameRule();
    break;
  case vk::Down:
    CursorRow = CursorRow == 9 ? 1 : CursorRow + 1;
    frameRule();
    break;
  case vk::Right:
    CursorCol = CursorCol == 9 ? 1 : CursorCol + 1;
    frameRule();
    break;
  case vk::Left:
    CursorCol = CursorCol == 1 ? 9 : CursorCol - 1;
    frameRule();
    break;
  case vk::Space:
    PickRow = CursorRow - 1;
    PickCol = CursorCol - 1;
    PickCell();
    break;
  default:
    break;
  }
  DrawScreen();
}

} // namespace kelmo
