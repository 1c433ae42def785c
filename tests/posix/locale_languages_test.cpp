// The player's languages from the environment as gettext reads them: the
// locale from LC_ALL, LC_MESSAGES or LANG, then LANGUAGE's list over it,
// except in the C locale.
#include "os/posix/locale_languages.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace kelmo::posix {
namespace {

struct EnvironmentCase {
  std::map<std::string, std::string> Variables;
  std::vector<std::string> Languages;
};

TEST(LocaleLanguages, FollowGettextsOrderOfTheVariables) {
  const std::string tooLong(MaxValueLength + 1, 'f');
  std::string manyLanguages;
  for (std::size_t k = 0; k < MaxLanguages + 5; ++k)
    manyLanguages += "de:";
  const EnvironmentCase cases[] = {
      {{}, {}},
      {{{"LANG", "fr_FR.UTF-8"}}, {"fr_FR.UTF-8"}},
      {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, {"de_DE.UTF-8"}},
      {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}, {"LC_ALL", "es_ES"}}, {"es_ES"}},
      {{{"LANG", "fr_FR.UTF-8"}, {"LC_ALL", ""}}, {"fr_FR.UTF-8"}},
      {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "fr:de"}}, {"fr", "de"}},
      {{{"LC_ALL", "de_DE.UTF-8"}, {"LANGUAGE", "es::fr:"}}, {"es", "fr"}},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", ":"}}, {"de_DE.UTF-8"}},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", ""}}, {"de_DE.UTF-8"}},
      // The C locale speaks English whatever LANGUAGE says; without a
      // locale, the program is in the C locale.
      {{{"LANGUAGE", "fr"}}, {}},
      {{{"LANG", "C"}, {"LANGUAGE", "fr"}}, {}},
      {{{"LANG", "POSIX"}, {"LANGUAGE", "fr"}}, {}},
      {{{"LANG", "fr_FR.UTF-8"}, {"LC_ALL", "C.UTF-8"}, {"LANGUAGE", "fr"}}, {}},
      {{{"LC_ALL", "C"}, {"LANG", "fr_FR.UTF-8"}}, {}},
      // A value past the limit counts as not set.
      {{{"LC_ALL", tooLong}, {"LANG", "es_ES.UTF-8"}}, {"es_ES.UTF-8"}},
      {{{"LANG", "es_ES.UTF-8"}, {"LANGUAGE", tooLong}}, {"es_ES.UTF-8"}},
      {{{"LANG", "es_ES.UTF-8"}, {"LANGUAGE", manyLanguages}},
       std::vector<std::string>(MaxLanguages, "de")},
  };
  for (const EnvironmentCase &environment : cases) {
    auto variable = [&](const char *name) -> const char * {
      auto found = environment.Variables.find(name);
      return found == environment.Variables.end() ? nullptr : found->second.c_str();
    };
    std::string described;
    for (const auto &[name, value] : environment.Variables)
      described += name + "=" + value.substr(0, 20) + " ";
    EXPECT_EQ(LanguagesFromEnvironment(variable), environment.Languages) << described;
  }
}

} // namespace
} // namespace kelmo::posix
