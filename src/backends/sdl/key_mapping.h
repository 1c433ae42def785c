#pragma once

#include <SDL_keyboard.h>

namespace kelmo::sdl {

// The Windows virtual-key code of a key, as the game's key handler expects
// it. Letters go by the key, not by the character typed, so case and Shift
// make no difference; on a layout without Latin letters the key's place on
// the keyboard names the letter. The keypad gives its digits with NumLock on
// and its cursor keys (arrows, Home, End, Page Up and Down, Insert, Delete,
// Clear) with NumLock off. Keys without a code of their own give 0; they are
// still reported, since every key press redraws the screen.
int VirtualKeyOf(const SDL_Keysym &key);

} // namespace kelmo::sdl
