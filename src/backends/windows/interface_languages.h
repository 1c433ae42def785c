#pragma once

#include <string>
#include <vector>

namespace kelmo::windows {

// The player's languages, most wanted first, as BCP 47 tags ("fr-FR"): the
// user's preferred interface languages (GetUserPreferredUILanguages), or the
// user's interface language alone (GetUserDefaultUILanguage) where the list
// cannot be had. A list longer than MaxListChars is not read.
std::vector<std::string> InterfaceLanguages();

inline constexpr unsigned long MaxListChars = 4096;

} // namespace kelmo::windows
