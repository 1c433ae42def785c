// The catalogues the game carries, held against the sentence table: each
// one reads, translates every entry and keeps every value's slot; and the
// narration speaks the language chosen, English where none fits or its
// catalogue cannot be read.
#include "narration/embedded_catalogues.h"
#include "narration/message_catalogue.h"
#include "narration/sentences.h"
#include "narration/spoken_language.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

namespace kelmo {
namespace {

// Counts up from 0, casting each number to a Sentence, until WordingOf answers with an empty key.
// The sentences must therefore be numbered without gaps: an empty key in the middle would end the
// list there, and the entries after it would go unchecked.
std::vector<Wording> TableEntries() {
  std::vector<Wording> entries;
  for (int k = 0;; ++k) {
    Wording wording = WordingOf(static_cast<Sentence>(k));
    if (wording.Key.empty())
      return entries;
    entries.push_back(wording);
  }
}

// The slots "{1}", "{2}", ... of a text, in order of their numbers.
std::vector<std::string> Slots(std::string_view text) {
  std::vector<std::string> slots;
  // The regex iterators point into this copy, so it has to live as long as the loop.
  const std::string words(text);
  const std::regex slot(R"(\{[1-9]\})");
  for (auto found = std::sregex_iterator(words.begin(), words.end(), slot);
       found != std::sregex_iterator(); ++found)
    slots.push_back(found->str());
  // A translation may put its values in another order, so "{2} {1}" equals "{1} {2}". Repeats are
  // kept, so "{1} {1}" differs from "{1}".
  std::sort(slots.begin(), slots.end());
  return slots;
}

TEST(Catalogues, TheGameCarriesGermanFrenchAndSpanish) {
  std::vector<std::string> languages;
  for (const EmbeddedCatalogue &catalogue : EmbeddedCatalogues())
    languages.emplace_back(catalogue.Language);
  // The order in which the catalogues are carried doesn't matter, but the set must match exactly:
  // a further language fails here until it is listed.
  std::sort(languages.begin(), languages.end());
  EXPECT_EQ(languages, (std::vector<std::string>{"de", "es", "fr"}));
}

TEST(Catalogues, EachTranslatesEverySentenceKeepingEveryValue) {
  const std::vector<Wording> entries = TableEntries();
  // With no entries the loops below would check nothing and still pass.
  ASSERT_FALSE(entries.empty());
  for (const EmbeddedCatalogue &embedded : EmbeddedCatalogues()) {
    std::string error;
    auto catalogue = MessageCatalogue::Read(embedded.Bytes, error);
    ASSERT_TRUE(catalogue) << embedded.Language << ": " << error;
    for (const Wording &entry : entries) {
      const std::string where = std::string(embedded.Language) + ", " + std::string(entry.Key);
      // A CountSlot of 0 marks a sentence without a count, which has a single form to compare.
      if (entry.CountSlot == 0) {
        auto words = catalogue->Find(entry.Key, entry.One);
        ASSERT_TRUE(words) << where << " is not translated";
        EXPECT_EQ(Slots(*words), Slots(entry.One)) << where << ": " << *words;
        continue;
      }
      // Every form the language has, for counts 0 to 200.
      for (std::uint64_t count = 0; count <= 200; ++count) {
        auto words = catalogue->FindPlural(entry.Key, entry.One, count);
        ASSERT_TRUE(words) << where << " is not translated for " << count;
        // The English form is picked by the English rule whatever the language. French uses its
        // singular for 0 too, so that form is held against Many at 0 and against One at 1, and
        // passes only if both have the same slots.
        EXPECT_EQ(Slots(*words), Slots(count == 1 ? entry.One : entry.Many))
            << where << " for " << count << ": " << *words;
      }
    }
  }
}

// The chosen language outlasts the test that chose it, so it is reset after each one, even one
// that an ASSERT ended early.
class SpokenLanguageTest : public ::testing::Test {
protected:
  // Every other test hears English.
  void TearDown() override { ChooseSpokenLanguage({}); }
};

struct SpokenCase {
  std::vector<std::string> Preferred;
  const char *Tag;
  const char *Place; // row 3, column 5
};

TEST_F(SpokenLanguageTest, SpeaksTheFirstPreferredLanguageItHasElseEnglish) {
  // Preferences are tried in order: "it" has no catalogue, so "de-CH" gives German. English counts
  // as a match, so "en-US" ahead of "fr" stays English.
  const SpokenCase cases[] = {
      {{"fr_FR.UTF-8"}, "fr", "ligne 3, colonne 5"},
      {{"it", "de-CH"}, "de", "Zeile 3, Spalte 5"},
      {{"es-419"}, "es", "fila 3, columna 5"},
      {{"it_IT.UTF-8", "ja"}, "en", "row 3, column 5"},
      {{"en-US", "fr"}, "en", "row 3, column 5"},
      {{}, "en", "row 3, column 5"},
  };
  for (const SpokenCase &spoken : cases) {
    ChooseSpokenLanguage(spoken.Preferred);
    EXPECT_EQ(SpokenLanguage(), spoken.Tag);
    EXPECT_EQ(PlaceName(3, 5), spoken.Place) << spoken.Tag;
  }
}

struct CountCase {
  const char *Language;
  const char *Count;
  const char *Said;
};

// French counts none as one; German and Spanish as many, as English does.
TEST_F(SpokenLanguageTest, ChoosesTheFormByTheLanguagesPluralRule) {
  // A count of 0 tells the rules apart: "0 case libre." in French, but "0 Felder frei." in German.
  const CountCase cases[] = {
      {"fr", "0", "0 case libre."},      {"fr", "1", "1 case libre."},
      {"fr", "2", "2 cases libres."},    {"de", "0", "0 Felder frei."},
      {"de", "1", "1 Feld frei."},       {"de", "76", "76 Felder frei."},
      {"es", "0", "0 casillas libres."}, {"es", "1", "1 casilla libre."},
      {"en", "0", "0 cells free."},      {"en", "1", "1 cell free."},
  };
  for (const CountCase &count : cases) {
    ChooseSpokenLanguage({count.Language});
    // The count is passed as text, and that one value both fills the slot and decides the form.
    EXPECT_EQ(Said(Sentence::FreeCells, {count.Count}), count.Said) << count.Language;
  }
}

TEST_F(SpokenLanguageTest, SpeaksEnglishWhenTheCatalogueCannotBeRead) {
  const std::uint8_t notACatalogue[] = {'n', 'o', 't', ' ', 'a', ' ', 'c', 'a', 't', 'a', 'l',
                                        'o', 'g', 'u', 'e', 0,   0,   0,   0,   0,   0,   0,
                                        0,   0,   0,   0,   0,   0,   0,   0,   0,   0};
  const EmbeddedCatalogue broken[] = {{"fr", notACatalogue}};
  ::testing::internal::CaptureStderr();
  // The broken catalogue is handed over in place of the carried ones, and the complaint is written
  // during this call, so the capture has to surround it.
  ChooseSpokenLanguage({"fr"}, broken);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(SpokenLanguage(), "en");
  EXPECT_EQ(PlaceName(3, 5), "row 3, column 5");
  EXPECT_NE(said.find("catalogue for fr: not a compiled message catalogue"), std::string::npos)
      << said;
}

} // namespace
} // namespace kelmo
