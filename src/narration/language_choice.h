#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelmo {

// The language to speak: the first of the player's languages, in their
// order, that is one of `spoken` (English and the catalogues' languages, as
// po files name them: "fr", "pt_BR"). A preference names a language as a
// locale does ("fr_CA.UTF-8@euro") or as a BCP 47 tag ("fr-CA"); it takes
// the catalogue of its language and region when there is one, else that of
// its language alone. "en" when none fits. Only the first MaxPreferences
// are looked at, and none longer than MaxTagLength.
std::string ChooseLanguage(const std::vector<std::string> &preferred,
                           const std::vector<std::string> &spoken);

// A po file's language name as a BCP 47 tag: "pt_BR" -> "pt-BR".
std::string LanguageTag(std::string_view language);

inline constexpr std::size_t MaxPreferences = 32;
inline constexpr std::size_t MaxTagLength = 64;

} // namespace kelmo
