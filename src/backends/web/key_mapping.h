#pragma once

#include <string_view>

namespace kelmo::web {

// The Windows virtual-key code of a browser key press, the same code the
// desktop reports for that key: `keyCode` is the browser's legacy code,
// `code` names the key's place on the keyboard ("KeyS", "Numpad8"). Letters
// and digits go by the key, falling back to its place on layouts without
// Latin letters; the keypad gives digits or cursor keys as NumLock says, by
// the shared keypad rule. A key taken by an input method gives vk::Process,
// which never reaches the game. Keys the desktop has no code for give 0;
// they are still reported, since every key press redraws the screen.
int VirtualKeyOf(int keyCode, std::string_view code);

// Whether the game acts on the key, so the browser must not (scrolling on
// Space and the arrows, its own use of F2, S with Ctrl). The keys that read
// the board (R, C, B, I) are the game's only when pressed alone: `modified`
// says Ctrl, Alt or the system key was held, and the browser keeps those.
bool GameKey(int virtualKey, bool modified);

} // namespace kelmo::web
