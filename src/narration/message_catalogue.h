#pragma once

#include "narration/plural_rule.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelmo {

// One language's translations, read from a compiled gettext catalogue (the
// .mo file msgfmt writes from a po/*.po). Each entry is found by its context
// (the sentence's key) and its English words; a plural entry holds one text
// for each of the language's plural forms.
class MessageCatalogue {
public:
  // The catalogue in `bytes`, or none, with the reason in `error`: not a
  // catalogue, larger than MaxBytes, a string outside the bytes, not
  // UTF-8, or a plural entry with more forms than a language has.
  static std::optional<MessageCatalogue> Read(std::span<const std::uint8_t> bytes,
                                              std::string &error);

  // The translation of `english` under `context`, or none.
  std::optional<std::string_view> Find(std::string_view context, std::string_view english) const;
  // The form for `count` of the plural entry whose English singular is
  // `english`, or none.
  std::optional<std::string_view> FindPlural(std::string_view context, std::string_view english,
                                             std::uint64_t count) const;

  // Every entry's context and English words, for checking a catalogue
  // against the sentences.
  std::vector<std::pair<std::string, std::string>> Keys() const;

  // No catalogue the game carries comes near this; it bounds the entries too.
  static constexpr std::size_t MaxBytes = 1 << 20;

private:
  MessageCatalogue() = default;
  PluralRule Plural;
  // "context\x04english" to the translation's forms.
  std::map<std::string, std::vector<std::string>, std::less<>> Entries;
};

} // namespace kelmo
