#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kelmo::posix {

inline constexpr std::size_t MaxValueLength = 1024;
inline constexpr std::size_t MaxLanguages = 32;

// The value itself, or null when it is unset, empty or longer than
// MaxValueLength: such a value counts as not set.
const char *SetValue(const char *value);

// The player's languages from the value of LANGUAGE and the locale's (null
// where unset), most wanted first: none in the C or POSIX locale (also
// C.UTF-8), where a program's output is English; otherwise LANGUAGE's colon
// list (its first MaxLanguages), or the locale itself ("fr_FR.UTF-8") when
// LANGUAGE names none.
std::vector<std::string> LanguagesFrom(const char *language, const char *locale);

// The same as gettext reads them from the environment: the locale is the
// first of LC_ALL, LC_MESSAGES and LANG that is set. `variable` gives a
// variable's value, or null.
template <class Variable> std::vector<std::string> LanguagesFromEnvironment(Variable variable) {
  const char *locale = nullptr;
  for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if ((locale = SetValue(variable(name))) != nullptr)
      break;
  return LanguagesFrom(SetValue(variable("LANGUAGE")), locale);
}

// The same, from this process's environment.
std::vector<std::string> LocaleLanguages();

} // namespace kelmo::posix
