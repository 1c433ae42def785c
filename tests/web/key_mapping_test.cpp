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
    {82, "KeyR", 82}, // the keys that read the board
    {67, "KeyC", 67},
    {66, "KeyB", 66},
    {73, "KeyI", 73},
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
// the rest (reload, developer tools, Tab out of the page). The keys that read
// the board are the game's alone; with Ctrl, Alt or the system key they are
// the browser's (Ctrl+R reloads, Ctrl+B, Ctrl+I and Ctrl+C too).
TEST(BrowserKeyMapping, GameKeysOnly) {
  for (bool modified : {false, true})
    for (int key : {vk::S, vk::Escape, vk::F2, vk::Space, vk::Left, vk::Up, vk::Right, vk::Down})
      EXPECT_TRUE(web::GameKey(key, modified)) << key;
  for (int key : {'R', 'C', 'B', 'I'}) {
    EXPECT_TRUE(web::GameKey(key, false)) << key;
    EXPECT_FALSE(web::GameKey(key, true)) << key;
  }
  for (int key : {0, 9, 13, 116 /* F5 */, 123 /* F12 */, int{'A'}, 104})
    EXPECT_FALSE(web::GameKey(key, false)) << key;
}

} // namespace
} // namespace kelmo::testing
