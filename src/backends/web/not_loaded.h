#pragma once

#include <string>
#include <string_view>

namespace kelmo::web {

// What the page says of an error the platform reports, "<path>: <reason>":
// "Not loaded: <file>: <reason>", with the file's own name, which is what
// the player knows it by.
std::string NotLoadedSentence(std::string_view message);

} // namespace kelmo::web
