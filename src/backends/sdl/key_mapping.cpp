/*
 * Turns an SDL key into a virtual-key code in two passes. The keycode, which follows the keyboard
 * layout, is looked up first through ranges and two tables. Only when that gives 0 does the key's
 * physical position decide, and then just for letters and digits. No state is kept between calls.
 */
#include "backends/sdl/key_mapping.h"

#include "platform/driver/key_rules.h"

namespace kelmo::sdl {

using namespace platform;

namespace {
struct KeyCode {
  SDL_Keycode Key;
  int VirtualKey;
};

constexpr KeyCode NamedKeys[] = {
    {SDLK_BACKSPACE, 8},    {SDLK_TAB, 9},           {SDLK_RETURN, 13},
    {SDLK_KP_ENTER, 13},    {SDLK_LSHIFT, 16},       {SDLK_RSHIFT, 16},
    {SDLK_LCTRL, 17},       {SDLK_RCTRL, 17},        {SDLK_LALT, 18},
    {SDLK_RALT, 18},        {SDLK_PAUSE, 19},        {SDLK_CAPSLOCK, 20},
    {SDLK_ESCAPE, 27},      {SDLK_SPACE, 32},        {SDLK_PAGEUP, 33},
    {SDLK_PAGEDOWN, 34},    {SDLK_END, 35},          {SDLK_HOME, 36},
    {SDLK_LEFT, 37},        {SDLK_UP, 38},           {SDLK_RIGHT, 39},
    {SDLK_DOWN, 40},        {SDLK_PRINTSCREEN, 44},  {SDLK_INSERT, 45},
    {SDLK_DELETE, 46},      {SDLK_LGUI, 91},         {SDLK_RGUI, 92},
    {SDLK_APPLICATION, 93}, {SDLK_KP_MULTIPLY, 106}, {SDLK_KP_PLUS, 107},
    {SDLK_KP_MINUS, 109},   {SDLK_KP_DIVIDE, 111},   {SDLK_NUMLOCKCLEAR, 144},
    {SDLK_SCROLLLOCK, 145},
};

// SDL names a keypad key by its digit whatever the NumLock state, and says
// in the modifiers whether NumLock is on.
struct KeypadPlace {
  SDL_Keycode Key;
  KeypadKey Place;
};

constexpr KeypadPlace KeypadKeys[] = {
    {SDLK_KP_0, KeypadKey::Digit0},       {SDLK_KP_1, KeypadKey::Digit1},
    {SDLK_KP_2, KeypadKey::Digit2},       {SDLK_KP_3, KeypadKey::Digit3},
    {SDLK_KP_4, KeypadKey::Digit4},       {SDLK_KP_5, KeypadKey::Digit5},
    {SDLK_KP_6, KeypadKey::Digit6},       {SDLK_KP_7, KeypadKey::Digit7},
    {SDLK_KP_8, KeypadKey::Digit8},       {SDLK_KP_9, KeypadKey::Digit9},
    {SDLK_KP_PERIOD, KeypadKey::Decimal},
};

// The ranges work because SDL numbers these keys consecutively: SDLK_c is 2 past SDLK_a, so it
// gives 'A' + 2 = 67, and F5 gives 112 + 4 = 116.
int VirtualKeyOfKeycode(SDL_Keycode key, bool numLock) {
  if (key >= SDLK_a && key <= SDLK_z)
    return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9)
    return '0' + (key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12)
    return 112 + (key - SDLK_F1);
  for (const KeypadPlace &keypad : KeypadKeys)
    if (keypad.Key == key)
      return KeypadVirtualKey(keypad.Place, numLock);
  for (const KeyCode &named : NamedKeys)
    if (named.Key == key)
      return named.VirtualKey;
  return 0;
}

int VirtualKeyOfScancode(SDL_Scancode key) {
  if (key >= SDL_SCANCODE_A && key <= SDL_SCANCODE_Z)
    return 'A' + (key - SDL_SCANCODE_A);
  // Scancodes run from 1 to 9 and then 0, so 0 cannot share this arithmetic and has its own test.
  if (key >= SDL_SCANCODE_1 && key <= SDL_SCANCODE_9)
    return '1' + (key - SDL_SCANCODE_1);
  if (key == SDL_SCANCODE_0)
    return '0';
  return 0;
}
} // namespace

int VirtualKeyOf(const SDL_Keysym &key) {
  // 0 means "not found" here, so no table entry may use it as a code. On a French layout the
  // unshifted top-row 1 key has the keycode of '&', matches nothing, and becomes '1' through its
  // scancode.
  if (int code = VirtualKeyOfKeycode(key.sym, (key.mod & KMOD_NUM) != 0))
    return code;
  return VirtualKeyOfScancode(key.scancode);
}

} // namespace kelmo::sdl
