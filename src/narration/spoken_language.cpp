/*
 * Holds one language choice for the whole process and answers word lookups from it.
 * ChooseSpokenLanguage replaces the tag and the catalogue; both SpokenWords overloads then ask
 * that catalogue first and fall back to the English words passed in, so an untranslated sentence
 * is still spoken.
 */
#include "narration/spoken_language.h"

#include "narration/language_choice.h"
#include "narration/message_catalogue.h"

#include <cstdio>
#include <optional>

namespace kelmo {

namespace {
// The language chosen and its catalogue: English, with none, until chosen.
struct Spoken {
  std::string Tag = "en";
  std::optional<MessageCatalogue> Catalogue;
};

Spoken &Chosen() {
  static Spoken chosen;
  return chosen;
}
} // namespace

std::string SpokenLanguage() {
  return Chosen().Tag;
}

void ChooseSpokenLanguage(const std::vector<std::string> &preferred) {
  ChooseSpokenLanguage(preferred, EmbeddedCatalogues());
}

void ChooseSpokenLanguage(const std::vector<std::string> &preferred,
                          std::span<const EmbeddedCatalogue> catalogues) {
  // English is always a candidate, though it needs no catalogue: if it wins and none carries its
  // name, the loop below changes nothing.
  std::vector<std::string> spoken = {"en"};
  for (const EmbeddedCatalogue &catalogue : catalogues)
    spoken.emplace_back(catalogue.Language);
  const std::string language = ChooseLanguage(preferred, spoken);

  Spoken &chosen = Chosen();
  // Back to the defaults first, so a repeated call drops the earlier catalogue and a failed read
  // leaves plain English.
  chosen = Spoken{};
  for (const EmbeddedCatalogue &catalogue : catalogues) {
    if (catalogue.Language != language)
      continue;
    std::string error;
    chosen.Catalogue = MessageCatalogue::Read(catalogue.Bytes, error);
    if (!chosen.Catalogue) {
      std::fprintf(stderr, "kelmo: the narration's catalogue for %s: %s; speaking English\n",
                   catalogue.Language, error.c_str());
      return;
    }
    // Set only once the catalogue has been read, so the tag never names a language whose words
    // failed to load.
    chosen.Tag = LanguageTag(language);
  }
}

std::string_view SpokenWords(std::string_view key, std::string_view english) {
  const Spoken &chosen = Chosen();
  if (chosen.Catalogue)
    if (auto words = chosen.Catalogue->Find(key, english))
      return *words;
  return english;
}

std::string_view SpokenWords(std::string_view key, std::string_view singular,
                             std::string_view plural, std::uint64_t count) {
  const Spoken &chosen = Chosen();
  if (chosen.Catalogue)
    if (auto words = chosen.Catalogue->FindPlural(key, singular, count))
      return *words;
  return count == 1 ? singular : plural;
}

} // namespace kelmo
