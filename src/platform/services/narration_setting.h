#pragma once

namespace kelmo::platform {

// The name of the environment variable that says whether the game tells its
// play in words (the page reads the same word from its address:
// ?narration=off).
inline constexpr const char *NarrationVariable = "KELMO_NARRATION";

// What the player asked of the narration: "on" speaks it even where no
// screen reader is seen to run, "off" silences it everywhere, anything else
// (or nothing) leaves it to the backend, which speaks while a screen reader
// runs.
enum class NarrationSetting { Auto, On, Off };

// The setting as the player writes it: "on" or "off", in any case, blanks
// around it allowed; anything else, or no text at all, is Auto.
NarrationSetting ParseNarrationSetting(const char *text);

// The setting of this process, from its environment.
NarrationSetting NarrationSettingFromEnvironment();

} // namespace kelmo::platform
