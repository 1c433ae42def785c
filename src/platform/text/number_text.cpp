/*
 * Converts integers to decimal text and back, refusing text that is not wholly a number.
 */
#include "platform/text/number_text.h"

#include <charconv>
#include <stdexcept>

namespace kelmo::platform {

std::string IntToStr(long long value) {
  return std::to_string(value);
}

int StrToInt(std::string_view text) {
  int value = 0;
  const char *end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so "12a" leaves stop short of end; a
  // value too large for int sets error.
  if (error != std::errc() || stop != end || text.empty())
    throw std::invalid_argument("not a decimal number: '" + std::string(text) + "'");
  return value;
}

} // namespace kelmo::platform
