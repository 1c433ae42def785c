#pragma once

#include <string>
#include <vector>

namespace kelmo::web {

// The player's languages, most wanted first, as the browser has them
// (navigator.languages, else navigator.language): BCP 47 tags, "fr-FR". At
// most MaxListBytes of them are read.
std::vector<std::string> BrowserLanguages();

inline constexpr int MaxListBytes = 2048;

} // namespace kelmo::web
