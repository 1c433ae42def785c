/*
 * Derives the player's preferred languages, in order, from locale settings, with limits on value
 * length and list size.
 */
#include "os/posix/locale_languages.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace kelmo::posix {

namespace {
bool IsCLocale(std::string_view locale) {
  return locale == "C" || locale == "POSIX" || locale.starts_with("C.") || locale.starts_with("C@");
}
} // namespace

const char *SetValue(const char *value) {
  // The scan stops one byte past the limit, enough to tell that a value is too long.
  if (value == nullptr || *value == '\0' || strnlen(value, MaxValueLength + 1) > MaxValueLength)
    return nullptr;
  return value;
}

std::vector<std::string> LanguagesFrom(const char *language, const char *locale) {
  // A missing or C locale yields no languages, even when a language list is given.
  if (locale == nullptr || IsCLocale(locale))
    return {};
  std::vector<std::string> languages;
  std::string_view list = language != nullptr ? language : "";
  while (!list.empty() && languages.size() < MaxLanguages) {
    std::string_view entry = list.substr(0, list.find(':'));
    if (!entry.empty())
      languages.emplace_back(entry);
    // Drops the entry and its colon; min covers the last entry, which has none. "fr::de" gives fr,
    // a skipped empty entry, then de.
    list.remove_prefix(std::min(list.size(), entry.size() + 1));
  }
  if (languages.empty())
    languages.emplace_back(locale);
  return languages;
}

std::vector<std::string> LocaleLanguages() {
  return LanguagesFromEnvironment([](const char *name) { return std::getenv(name); });
}

} // namespace kelmo::posix
