/*
 * Maps the text of an environment variable to one of three settings: SettingValue trims it, the
 * word is compared with "on" and "off", and what matches neither falls through to Auto.
 */
#include "platform/services/narration_setting.h"

#include "platform/text/setting_text.h"

#include <cctype>
#include <cstdlib>
#include <string_view>

namespace kelmo::platform {

namespace {
// `word` must be in lower case, since only `text` is folded. The cast keeps tolower defined where
// char is signed and a byte is above 0x7F.
bool SameWordInAnyCase(std::string_view text, std::string_view word) {
  if (text.size() != word.size())
    return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != word[i])
      return false;
  return true;
}
} // namespace

NarrationSetting ParseNarrationSetting(const char *text) {
  // getenv gives null for an unset variable, and a string_view cannot be built from null.
  if (text == nullptr)
    return NarrationSetting::Auto;
  const std::string_view word = SettingValue(text);
  if (SameWordInAnyCase(word, "on"))
    return NarrationSetting::On;
  if (SameWordInAnyCase(word, "off"))
    return NarrationSetting::Off;
  return NarrationSetting::Auto;
}

NarrationSetting NarrationSettingFromEnvironment() {
  return ParseNarrationSetting(std::getenv(NarrationVariable));
}

} // namespace kelmo::platform
