#pragma once

#include <string>
#include <string_view>

namespace kelmo::platform {

// Text the game echoes to a terminal (a bad input line, a file's name in an
// error) as it may be shown there: a control character (C0, DEL, or C1
// written in UTF-8) or a byte that is no part of well-formed UTF-8 becomes
// \xNN, so that no terminal obeys it. Everything else, letters outside
// ASCII included, stays as it is.
std::string PrintableText(std::string_view text);

} // namespace kelmo::platform
