#include "platform/services/narration_setting.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace kelmo::platform {

NarrationSetting ParseNarrationSetting(const char *text) {
  if (text == nullptr)
    return NarrationSetting::Auto;
  std::string word;
  for (const char *c = text; *c != '\0' && word.size() <= 3; ++c)
    word += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
  if (word == "on")
    return NarrationSetting::On;
  if (word == "off")
    return NarrationSetting::Off;
  return NarrationSetting::Auto;
}

NarrationSetting NarrationSettingFromEnvironment() {
  return ParseNarrationSetting(std::getenv(NarrationVariable));
}

} // namespace kelmo::platform
