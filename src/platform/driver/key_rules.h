#pragma once

namespace kelmo::platform {

// What the game receives from keys, the same on every backend. A backend
// says which key was pressed, as a Windows virtual-key code, and for the
// keypad which of its keys and whether NumLock is on.

namespace vk {
// Windows' code for a key that an input method takes for its composition.
inline constexpr int Process = 229;
} // namespace vk

// Whether a key press reaches the game: every key does, even one without a
// code of its own (0), since each press redraws the screen; a key typed
// into an input method's composition does not.
bool DeliveredKey(int virtualKey);

// The keypad's keys that change meaning with NumLock.
enum class KeypadKey {
  Digit0,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  Decimal
};

// With NumLock on the keypad types digits and the decimal point (96 to 105,
// 110); with it off it is a second set of cursor keys, as the labels under
// the digits show: 8, 2, 4, 6 are the arrows, 7 Home, 1 End, 9 Page Up,
// 3 Page Down, 0 Insert, the point Delete and 5 Clear.
int KeypadVirtualKey(KeypadKey key, bool numLock);

} // namespace kelmo::platform
