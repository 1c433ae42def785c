#pragma once

namespace kelmo::platform {

enum class MouseButton { Left, Middle, Right, Other };

// Windows virtual-key codes for the keys the window reports.
namespace vk {
inline constexpr int Space = 32, Escape = 27, Enter = 13, Left = 37, Up = 38, Right = 39, Down = 40,
                     F1 = 112, F2 = 113, A = 65, S = 83, Z = 90;
// The keys that read the board aloud: the row, the column, the balls, the game.
inline constexpr int R = 82, C = 67, B = 66, I = 73;
} // namespace vk

// The six events of the main window, in the order the window first fires
// them: create, activate (once, when the window is first shown), paint (after
// the client area was filled black); then keys, mouse presses, and close.
class FormEvents {
public:
  virtual ~FormEvents() = default;
  virtual void FormCreate() = 0;
  virtual void FormActivate() = 0;
  virtual void FormPaint() = 0;
  virtual void FormKeyDown(int key) = 0;
  virtual void FormMouseDown(MouseButton button, int x, int y) = 0;
  virtual void FormClose() = 0;
};

} // namespace kelmo::platform
