/*
 * Builds a 64-bit seed from decimal text digit by digit, giving up at the first character that is
 * not a digit.
 */
#include "platform/services/seed_text.h"

#include <limits>

namespace kelmo::platform {

std::optional<std::uint64_t> ParseSeed(const char *text) {
  if (text == nullptr || *text == '\0')
    return std::nullopt;
  constexpr std::uint64_t Largest = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t value = 0;
  for (const char *at = text; *at != '\0'; ++at) {
    if (*at < '0' || *at > '9')
      return std::nullopt;
    auto digit = static_cast<std::uint64_t>(*at - '0');
    // Checked before the multiplication, because unsigned arithmetic wraps silently:
    // 18446744073709551615 still passes, but with a last digit of 6 it is refused.
    if (value > (Largest - digit) / 10)
      return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

} // namespace kelmo::platform
