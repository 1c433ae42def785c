#pragma once

#include <string>
#include <string_view>

namespace kelmo::platform {

// Decimal text of an integer, without blanks or leading zeros.
std::string IntToStr(long long value);

// The integer written in decimal digits (an optional leading minus sign).
// Throws std::invalid_argument for a text that is not such a number.
int StrToInt(std::string_view text);

} // namespace kelmo::platform
