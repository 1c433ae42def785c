#pragma once

#include <string_view>

namespace kelmo::platform {

// A setting's value as the player meant it (KELMO_SEED, KELMO_NARRATION,
// KELMO_SCALE, the page's ?seed= and ?narration=): its text without the
// blanks around it (spaces, tabs, line ends). cmd's `set KELMO_SEED=1234 &
// kelmo.exe` stores "1234 ", and a stray blank must not lose the seed;
// blanks inside the value stay, and make it the invalid value it looks like.
std::string_view SettingValue(std::string_view text);

} // namespace kelmo::platform
