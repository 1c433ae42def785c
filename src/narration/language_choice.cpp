#include "narration/language_choice.h"

#include <algorithm>
#include <cctype>

namespace kelmo {

namespace {
// "fr_CA.UTF-8@euro", "fr-ca" -> "fr-ca": no codeset, no modifier, a hyphen
// between the parts, in lower case, for comparing.
std::string Comparable(std::string_view name) {
  name = name.substr(0, name.find_first_of(".@"));
  std::string text;
  for (char c : name)
    text += c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The spoken language named `wanted` exactly, or empty.
std::string Named(const std::string &wanted, const std::vector<std::string> &spoken) {
  for (const std::string &language : spoken)
    if (!wanted.empty() && Comparable(language) == wanted)
      return language;
  return {};
}
} // namespace

std::string ChooseLanguage(const std::vector<std::string> &preferred,
                           const std::vector<std::string> &spoken) {
  const std::size_t looked = std::min(preferred.size(), MaxPreferences);
  for (std::size_t k = 0; k < looked; ++k) {
    if (preferred[k].size() > MaxTagLength)
      continue;
    const std::string wanted = Comparable(preferred[k]);
    std::string found = Named(wanted, spoken);
    if (found.empty())
      found = Named(wanted.substr(0, wanted.find('-')), spoken);
    if (!found.empty())
      return found;
  }
  return "en";
}

std::string LanguageTag(std::string_view language) {
  std::string tag(language.substr(0, language.find_first_of(".@")));
  std::replace(tag.begin(), tag.end(), '_', '-');
  return tag;
}

} // namespace kelmo
