/*
 * Trims by narrowing the view, so the result points into the caller's text and must not outlive
 * it.
 */
#include "platform/text/setting_text.h"

namespace kelmo::platform {

std::string_view SettingValue(std::string_view text) {
  constexpr std::string_view Blanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(Blanks);
  // An all-blank text has to leave here, as substr throws when it starts at npos.
  if (first == std::string_view::npos)
    return {};
  return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

} // namespace kelmo::platform
