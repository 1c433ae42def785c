#pragma once

#include "platform/driver/form_events.h"

#include <optional>
#include <string>
#include <string_view>

namespace kelmo::headless {

// The key mapping's duty (key_mapping in the other backends), and more: a
// whole input line becomes one event for the driver, its key as a Windows
// virtual-key code. Here keys are words on input lines:
//
//   key Up            Left Right Up Down Space Enter Escape F1 F2, a letter
//                     A to Z, a digit 0 to 9, or a code 0 to 255
//   click 360 250     a left press at canvas pixel (x, y); "right" and
//                     "middle" press those buttons
//   close             the desktop asks the game to close
//   expose            the window must be painted anew
//   shot <file>       no event: the screen as it is, written to the file as
//                     a binary PPM, for a test to read the board off it
//
// Words are separated by spaces; "#" starts a comment, and a line with
// nothing else is blank.
std::optional<int> VirtualKeyNamed(std::string_view name);

struct InputLine {
  enum class Kind { Blank, Invalid, Key, Mouse, Close, Expose, Shot } What = Kind::Blank;
  int Key = 0;
  platform::MouseButton Button = platform::MouseButton::Left;
  int X = 0;
  int Y = 0;
  std::string Problem;  // for an invalid line, what is wrong with it
  std::string FileName; // for a shot, where it goes
};

InputLine ParseInputLine(std::string_view line);

} // namespace kelmo::headless
