#include "backends/web/key_mapping.h"

#include "platform/driver/form_events.h"
#include "platform/driver/key_rules.h"

#include <array>

namespace kelmo::web {

using namespace platform;

namespace {
// Keys whose browser code is the desktop's virtual-key code as it stands.
constexpr std::array NamedKeys = {8,  9,  13, 16, 17, 18, 19, 20, 27, 32, 33, 34,  35,
                                  36, 37, 38, 39, 40, 44, 45, 46, 91, 92, 93, 144, 145};

struct KeypadCode {
  std::string_view Code;
  int VirtualKey;
};

constexpr KeypadCode KeypadCodes[] = {
    {"NumpadEnter", 13},     {"NumpadMultiply", 106}, {"NumpadAdd", 107},
    {"NumpadSubtract", 109}, {"NumpadDivide", 111},
};

// The browser names a keypad key by its place whatever NumLock says; its
// key code is a digit's (96 to 105, 110) with NumLock on and a cursor key's
// with it off.
int KeypadKeyOf(int keyCode, std::string_view code) {
  bool numLock = (keyCode >= 96 && keyCode <= 105) || keyCode == 110;
  constexpr std::string_view Digit = "Numpad";
  if (code.size() == Digit.size() + 1 && code.starts_with(Digit) && code.back() >= '0' &&
      code.back() <= '9')
    return KeypadVirtualKey(static_cast<KeypadKey>(code.back() - '0'), numLock);
  if (code == "NumpadDecimal")
    return KeypadVirtualKey(KeypadKey::Decimal, numLock);
  for (const KeypadCode &key : KeypadCodes)
    if (key.Code == code)
      return key.VirtualKey;
  return 0;
}

// "KeyS" gives 'S', "Digit7" gives '7'.
int PlaceOf(std::string_view code) {
  if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z')
    return code[3];
  if (code.size() == 6 && code.starts_with("Digit") && code[5] >= '0' && code[5] <= '9')
    return code[5];
  return 0;
}
} // namespace

int VirtualKeyOf(int keyCode, std::string_view code) {
  if (keyCode == vk::Process)
    return vk::Process;
  if (code.starts_with("Numpad"))
    return KeypadKeyOf(keyCode, code);
  if ((keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= '0' && keyCode <= '9'))
    return keyCode;
  if (keyCode >= 112 && keyCode <= 123) // F1 to F12
    return keyCode;
  for (int named : NamedKeys)
    if (named == keyCode)
      return keyCode;
  return PlaceOf(code);
}

bool GameKey(int virtualKey, bool modified) {
  switch (virtualKey) {
  case vk::R:
  case vk::C:
  case vk::B:
  case vk::I:
    return !modified;
  case vk::S:
  case vk::Escape:
  case vk::F2:
  case vk::Space:
  case vk::Left:
  case vk::Up:
  case vk::Right:
  case vk::Down:
    return true;
  default:
    return false;
  }
}

} // namespace kelmo::web
