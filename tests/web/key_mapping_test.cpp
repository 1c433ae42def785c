#include "backends/web/key_mapping.h"
#include "platform/driver/form_events.h"
#include "platform/driver/key_rules.h"

#include <gtest/gtest.h>

namespace kelmo::testing {
namespace {

namespace vk = platform::vk;

struct BrowserKeyCase {
  int KeyCode;
  const char *Code;
  int Expected;
};

// The browser's codes for a key press give the code the desktop reports for
// the same key.
const BrowserKeyCase BrowserKeyCases[] = {
    {83, "KeyS", vk::S},
    {83, "KeyD", vk::S},                  // a Dvorak S sits where QWERTY has D
    {0, "KeyS", vk::S},                   // a layout without Latin letters: the key's place
    {229, "KeyC", platform::vk::Process}, // a key taken by an input method
    {48, "Digit0", '0'},
    {0, "Digit9", '9'},
    {32, "Space", vk::Space},
    {27, "Escape", vk::Escape},
    {13, "Enter", vk::Enter},
    {37, "ArrowLeft", vk::Left},
    {38, "ArrowUp", vk::Up},
    {39, "ArrowRight", vk::Right},
    {40, "ArrowDown", vk::Down},
    {112, "F1", vk::F1},
    {113, "F2", vk::F2},
    {123, "F12", 123},
    {124, "F13", 0}, // the desktop knows F1 to F12 only
    // The keypad: digits with Num Lock on, which the browser's key code tells,
    // and the cursor keys under the digits with it off.
    {104, "Numpad8", 104},
    {38, "Numpad8", vk::Up},
    {40, "Numpad2", vk::Down},
    {37, "Numpad4", vk::Left},
    {39, "Numpad6", vk::Right},
    {36, "Numpad7", 36},
    {35, "Numpad1", 35},
    {33, "Numpad9", 33},
    {34, "Numpad3", 34},
    {45, "Numpad0", 45},
    {12, "Numpad5", 12},
    {96, "Numpad0", 96},
    {110, "NumpadDecimal", 110},
    {46, "NumpadDecimal", 46},
    {13, "NumpadEnter", vk::Enter},
    {107, "NumpadAdd", 107},
    {16, "ShiftLeft", 16},
    {9, "Tab", 9},
    {173, "AudioVolumeMute", 0}, // no code: still a key press
    {0, "", 0},
};

TEST(BrowserKeyMapping, VirtualKeyCodes) {
  for (const BrowserKeyCase &test : BrowserKeyCases)
    EXPECT_EQ(web::VirtualKeyOf(test.KeyCode, test.Code), test.Expected)
        << "keyCode " << test.KeyCode << " code " << test.Code;
}

// The browser must not scroll or act on the keys the game uses, and must keep
// the rest (reload, developer tools, Tab out of the page).
TEST(BrowserKeyMapping, GameKeysOnly) {
  for (int key : {vk::S, vk::Escape, vk::F2, vk::Space, vk::Left, vk::Up, vk::Right, vk::Down})
    EXPECT_TRUE(web::GameKey(key)) << key;
  for (int key : {0, 9, 13, 116 /* F5 */, 123 /* F12 */, int{'A'}, int{'R'}, 104})
    EXPECT_FALSE(web::GameKey(key)) << key;
}

} // namespace
} // namespace kelmo::testing
