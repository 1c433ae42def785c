/*
 * Builds the number digit by digit from the trimmed text and gives up at the first character or
 * overflow that rules it out.
 */
#include "platform/services/seed_text.h"

#include "platform/text/setting_text.h"

#include <limits>

namespace kelmo::platform {

std::optional<std::uint64_t> ParseSeed(const char *text) {
  if (text == nullptr)
    return std::nullopt;
  const std::string_view digits = SettingValue(text);
  if (digits.empty())
    return std::nullopt;
  constexpr std::uint64_t Largest = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t value = 0;
  for (char at : digits) {
    if (at < '0' || at > '9')
      return std::nullopt;
    auto digit = static_cast<std::uint64_t>(at - '0');
    // Checked before multiplying, because unsigned arithmetic wraps silently: after
    // 1844674407370955161 the digit 5 still fits and 6 is refused.
    if (value > (Largest - digit) / 10)
      return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

} // namespace kelmo::platform
