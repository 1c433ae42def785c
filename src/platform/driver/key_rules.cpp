#include "platform/driver/key_rules.h"

namespace kelmo::platform {

namespace {
struct KeypadCodes {
  int Digit;      // NumLock on
  int Navigation; // NumLock off
};

// In the order of KeypadKey.
constexpr KeypadCodes Keypad[] = {
    {96, 45},  // 0: Insert
    {97, 35},  // 1: End
    {98, 40},  // 2: Down
    {99, 34},  // 3: Page Down
    {100, 37}, // 4: Left
    {101, 12}, // 5: Clear
    {102, 39}, // 6: Right
    {103, 36}, // 7: Home
    {104, 38}, // 8: Up
    {105, 33}, // 9: Page Up
    {110, 46}, // decimal point: Delete
};
} // namespace

bool DeliveredKey(int virtualKey) {
  return virtualKey != vk::Process;
}

int KeypadVirtualKey(KeypadKey key, bool numLock) {
  const KeypadCodes &codes = Keypad[static_cast<int>(key)];
  return numLock ? codes.Digit : codes.Navigation;
}

} // namespace kelmo::platform
