// The narration's language from the player's languages in their order:
// the first the game speaks, by language and region or by language alone,
// English where none fits.
#include "narration/language_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelmo {
namespace {

struct ChoiceCase {
  std::vector<std::string> Preferred;
  const char *Chosen;
};

TEST(LanguageChoice, TakesTheFirstPreferredLanguageTheGameSpeaks) {
  const std::vector<std::string> spoken = {"en", "de", "es", "fr", "pt_BR"};
  const std::string tooLong = "fr-" + std::string(MaxTagLength, 'x');
  std::vector<std::string> pastTheLimit(MaxPreferences, "it");
  pastTheLimit.push_back("fr");
  const ChoiceCase cases[] = {
      {{"fr"}, "fr"},
      {{"fr_FR.UTF-8"}, "fr"},
      {{"fr_CA.UTF-8@euro"}, "fr"},
      {{"de-AT"}, "de"},
      {{"ES-mx"}, "es"},
      {{"pt-BR"}, "pt_BR"},
      {{"pt_BR.UTF-8"}, "pt_BR"},
      {{"it", "es", "fr"}, "es"},
      {{"en-GB", "fr"}, "en"},
      {{"it", "ja"}, "en"},
      {{}, "en"},
      {{"", "f", "fra", "de"}, "de"},
      {{"pt"}, "en"},
      {{tooLong, "es"}, "es"},
      {pastTheLimit, "en"},
  };
  for (const ChoiceCase &choice : cases) {
    std::string preferred;
    for (const std::string &language : choice.Preferred)
      preferred += language.substr(0, 12) + " ";
    EXPECT_EQ(ChooseLanguage(choice.Preferred, spoken), choice.Chosen) << preferred;
  }
}

TEST(LanguageChoice, NamesAPoFilesLanguageAsATag) {
  EXPECT_EQ(LanguageTag("fr"), "fr");
  EXPECT_EQ(LanguageTag("pt_BR"), "pt-BR");
  EXPECT_EQ(LanguageTag("sr@latin"), "sr");
}

} // namespace
} // namespace kelmo
