#pragma once

#include "narration/embedded_catalogues.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelmo {

// The language the narration's sentences are in, as a BCP 47 tag ("en",
// "fr"), for a speech server or a page to read them by that language's
// rules. Chosen once, from the player's settings, before the first sentence.
std::string SpokenLanguage();

// Chooses the narration's language from the player's languages in their
// order (the backend's PlayerLanguages): the first the game has a catalogue
// for, English where none fits. The program does it once, before any piece
// is made; until then, and in the tests that do not, the game speaks English.
// A catalogue that cannot be read is said on the error stream, and the
// game speaks English.
void ChooseSpokenLanguage(const std::vector<std::string> &preferred);
// The same among the given catalogues rather than those built in.
void ChooseSpokenLanguage(const std::vector<std::string> &preferred,
                          std::span<const EmbeddedCatalogue> catalogues);

// A sentence's words in the spoken language: the catalogue's translation of
// `english` under the sentence's `key`, or the English words themselves where
// it has none.
std::string_view SpokenWords(std::string_view key, std::string_view english);
// The same for words that change with a count: the singular and plural in
// English, the catalogue's form for `count` by its language's plural rule.
std::string_view SpokenWords(std::string_view key, std::string_view singular,
                             std::string_view plural, std::uint64_t count);

} // namespace kelmo
