#include "backends/sdl/key_mapping.h"
#include "platform/driver/form_events.h"

#include <gtest/gtest.h>

namespace kelmo::testing {
namespace {

namespace vk = platform::vk;

struct KeyCase {
  SDL_Keycode Key;
  SDL_Scancode Place;
  Uint16 Modifiers;
  int Expected;
};

const KeyCase KeyCases[] = {
    {SDLK_s, SDL_SCANCODE_S, KMOD_NONE, vk::S},
    {SDLK_s, SDL_SCANCODE_S, KMOD_LSHIFT, vk::S}, // the key, not the character
    {SDLK_s, SDL_SCANCODE_S, KMOD_CAPS | KMOD_RCTRL, vk::S},
    {SDLK_a, SDL_SCANCODE_A, KMOD_NONE, vk::A},
    {SDLK_z, SDL_SCANCODE_Z, KMOD_NONE, vk::Z},
    // The keys that read the board, by key whatever the case.
    {SDLK_r, SDL_SCANCODE_R, KMOD_NONE, 82},
    {SDLK_c, SDL_SCANCODE_C, KMOD_LSHIFT, 67},
    {SDLK_b, SDL_SCANCODE_B, KMOD_CAPS, 66},
    {SDLK_i, SDL_SCANCODE_I, KMOD_NONE, 73},
    {SDLK_s, SDL_SCANCODE_D, KMOD_NONE, vk::S}, // a Dvorak S sits where QWERTY has D
    {0x0441, SDL_SCANCODE_C, KMOD_NONE, 'C'},   // Cyrillic "es" on the C key
    {SDLK_0, SDL_SCANCODE_0, KMOD_NONE, '0'},
    {SDLK_9, SDL_SCANCODE_9, KMOD_NONE, '9'},
    {SDLK_SPACE, SDL_SCANCODE_SPACE, KMOD_NONE, vk::Space},
    {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, KMOD_NONE, vk::Escape},
    {SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_NONE, vk::Enter},
    {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_NONE, vk::Enter},
    {SDLK_LEFT, SDL_SCANCODE_LEFT, KMOD_NONE, vk::Left},
    {SDLK_UP, SDL_SCANCODE_UP, KMOD_NONE, vk::Up},
    {SDLK_RIGHT, SDL_SCANCODE_RIGHT, KMOD_NONE, vk::Right},
    {SDLK_DOWN, SDL_SCANCODE_DOWN, KMOD_NONE, vk::Down},
    {SDLK_F1, SDL_SCANCODE_F1, KMOD_NONE, vk::F1},
    {SDLK_F2, SDL_SCANCODE_F2, KMOD_NONE, vk::F2},
    {SDLK_F12, SDL_SCANCODE_F12, KMOD_NONE, 123},
    {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_NUM, vk::Enter},
    {SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, KMOD_NONE, 107}, // no second meaning
    {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, 16},
    {SDLK_TAB, SDL_SCANCODE_TAB, KMOD_NONE, 9},
    {SDLK_MUTE, SDL_SCANCODE_MUTE, KMOD_NONE, 0}, // no code: still a key press
};

// The keypad: digits with NumLock on, cursor keys with it off. Each key
// reports the same SDL key in both states; only the NumLock modifier differs.
struct KeypadCase {
  SDL_Keycode Key;
  SDL_Scancode Place;
  int WithNumLock, WithoutNumLock;
};

const KeypadCase KeypadCases[] = {
    {SDLK_KP_8, SDL_SCANCODE_KP_8, 104, vk::Up},
    {SDLK_KP_2, SDL_SCANCODE_KP_2, 98, vk::Down},
    {SDLK_KP_4, SDL_SCANCODE_KP_4, 100, vk::Left},
    {SDLK_KP_6, SDL_SCANCODE_KP_6, 102, vk::Right},
    {SDLK_KP_7, SDL_SCANCODE_KP_7, 103, 36},           // Home
    {SDLK_KP_1, SDL_SCANCODE_KP_1, 97, 35},            // End
    {SDLK_KP_9, SDL_SCANCODE_KP_9, 105, 33},           // Page Up
    {SDLK_KP_3, SDL_SCANCODE_KP_3, 99, 34},            // Page Down
    {SDLK_KP_0, SDL_SCANCODE_KP_0, 96, 45},            // Insert
    {SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, 110, 46}, // Delete
    {SDLK_KP_5, SDL_SCANCODE_KP_5, 101, 12},           // Clear
};

TEST(KeyMapping, KeypadWithAndWithoutNumLock) {
  for (const KeypadCase &test : KeypadCases) {
    // Caps Lock and Ctrl held alongside do not change the meaning.
    for (Uint16 others : {Uint16{KMOD_NONE}, Uint16{KMOD_CAPS | KMOD_LCTRL}}) {
      SDL_Keysym key{};
      key.sym = test.Key;
      key.scancode = test.Place;
      key.mod = others | KMOD_NUM;
      EXPECT_EQ(sdl::VirtualKeyOf(key), test.WithNumLock)
          << "key " << test.Key << " with NumLock, modifiers " << others;
      key.mod = others;
      EXPECT_EQ(sdl::VirtualKeyOf(key), test.WithoutNumLock)
          << "key " << test.Key << " without NumLock, modifiers " << others;
    }
  }
}

TEST(KeyMapping, VirtualKeyCodes) {
  for (const KeyCase &test : KeyCases) {
    SDL_Keysym key{};
    key.sym = test.Key;
    key.scancode = test.Place;
    key.mod = test.Modifiers;
    EXPECT_EQ(sdl::VirtualKeyOf(key), test.Expected)
        << "key " << test.Key << " at " << test.Place << " with modifiers " << test.Modifiers;
  }
}

} // namespace
} // namespace kelmo::testing
