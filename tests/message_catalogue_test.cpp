// The compiled catalogue reader: entries found by context and English words,
// plural forms by the catalogue's rule, and bytes that are no catalogue, or
// reach outside themselves, refused with a reason.
#include "narration/message_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kelmo {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The text stored under the empty original, from which the reader takes the charset and the plural
// rule. With plural=(n > 1) the counts 0 and 1 take form 0, and 2 and up take form 1.
const std::string FrenchHeader = "Content-Type: text/plain; charset=UTF-8\n"
                                 "Plural-Forms: nplurals=2; plural=(n > 1);\n";

// Writes the least significant byte first whatever the machine's own order, so 28 becomes 1C 00 00
// 00. The four bytes must exist already: indexing does not make the vector grow.
void Put32(Bytes &bytes, std::size_t at, std::uint32_t value) {
  for (int k = 0; k < 4; ++k)
    bytes[at + k] = static_cast<std::uint8_t>(value >> (8 * k));
}

// A catalogue as msgfmt lays it out: the header, the two tables of lengths
// and offsets, then the strings, each ended by a NUL. An original is
// "context\x04english" (with "\0plural" for a plural entry), a translation
// its forms joined by NULs.
Bytes Compiled(std::vector<std::pair<std::string, std::string>> entries) {
  // The format wants originals in ascending byte order, so that a reader may search by halves. The
  // header's empty original therefore comes first.
  std::sort(entries.begin(), entries.end());
  const std::size_t count = entries.size();
  // A header of 28 bytes, then eight bytes per entry in each of two tables: 124 bytes for six
  // entries. The zeros also serve as the revision at 4 and as an absent hash table at 20 and 24.
  Bytes bytes(28 + 16 * count, 0);
  Put32(bytes, 0, 0x950412de);
  Put32(bytes, 8, static_cast<std::uint32_t>(count));
  Put32(bytes, 12, 28);
  // The translations' table starts where the originals' table ends, at 76 for six entries.
  Put32(bytes, 16, static_cast<std::uint32_t>(28 + 8 * count));
  for (int table = 0; table < 2; ++table)
    for (std::size_t k = 0; k < count; ++k) {
      const std::string &text = table == 0 ? entries[k].first : entries[k].second;
      // With six entries, the third translation (table 1, k 2) has its slot at 28 + 8 * (6 + 2) =
      // 92.
      const std::size_t entry = 28 + 8 * (table * count + k);
      Put32(bytes, entry, static_cast<std::uint32_t>(text.size()));
      // The size before the insert is the offset at which this text will start, so the slot must
      // be filled first. The length above leaves out the closing NUL.
      Put32(bytes, entry + 4, static_cast<std::uint32_t>(bytes.size()));
      bytes.insert(bytes.end(), text.begin(), text.end());
      bytes.push_back(0);
    }
  return bytes;
}

// A text with the NULs inside it.
template <std::size_t N> std::string Raw(const char (&text)[N]) {
  // N counts the literal's own closing NUL, hence N - 1. Without a length the string would end at
  // the first NUL inside: "a\0b\0c" would shrink from five characters to one.
  return std::string(text, N - 1);
}

const std::string Plural = Raw("Run\x04{1} ball\0{1} balls");
const std::string PluralForms = Raw("{1} boule\0{1} boules");

// "Empty\x04" stands apart from "empty" because e is a hex digit and would be read as part of the
// escape. Once sorted, the plural entry is last, which the damaged copies below depend on.
Bytes French() {
  return Compiled({{"", FrenchHeader},
                   {"Place\x04row {1}, column {2}", "ligne {1}, colonne {2}"},
                   {"Empty\x04"
                    "empty",
                    "vide"},
                   {"Cell\x04"
                    "empty",
                    "libre"},
                   {"Ready.", "Prêt."},
                   {Plural, PluralForms}});
}

// A refusal fails the test but still hands back a catalogue, one without entries, so the caller's
// lookups run on instead of dereferencing nothing.
MessageCatalogue Read(const Bytes &bytes) {
  std::string error;
  auto catalogue = MessageCatalogue::Read(bytes, error);
  EXPECT_TRUE(catalogue) << error;
  return catalogue ? *catalogue : *MessageCatalogue::Read(Compiled({}), error);
}

TEST(MessageCatalogue, FindsEachEntryByItsContextAndWords) {
  const MessageCatalogue french = Read(French());
  EXPECT_EQ(french.Find("Place", "row {1}, column {2}"), "ligne {1}, colonne {2}");
  EXPECT_EQ(french.Find("Empty", "empty"), "vide");
  EXPECT_EQ(french.Find("Cell", "empty"), "libre");
  EXPECT_EQ(french.Find("", "Ready."), "Prêt.");
  // A miss needs only one difference: the beginning of an original, a context that has no such
  // entry, or a capital letter.
  EXPECT_FALSE(french.Find("Place", "row {1}"));
  EXPECT_FALSE(french.Find("Other", "empty"));
  EXPECT_FALSE(french.Find("Empty", "Empty"));
}

TEST(MessageCatalogue, ChoosesAPluralFormByTheCataloguesRule) {
  const MessageCatalogue french = Read(French());
  // French says "0 boule", "1 boule", "2 boules".
  EXPECT_EQ(french.FindPlural("Run", "{1} ball", 0), "{1} boule");
  // 1 > 1 is false, so one ball takes form 0, as none does; from 2 on the rule gives form 1.
  EXPECT_EQ(french.FindPlural("Run", "{1} ball", 1), "{1} boule");
  EXPECT_EQ(french.FindPlural("Run", "{1} ball", 2), "{1} boules");
  EXPECT_EQ(french.FindPlural("Run", "{1} ball", 81), "{1} boules");
  // A plural entry is found by its singular words alone; the words after the NUL are no key.
  EXPECT_FALSE(french.FindPlural("Run", "{1} balls", 2));
}

TEST(MessageCatalogue, ReadsACatalogueWrittenMostSignificantByteFirst) {
  Bytes bytes = French();
  // Turns round the 31 numbers of the header and both tables, 124 bytes, and leaves the strings
  // alone. The 6 is the number of entries in French() and must change with it.
  for (std::size_t at = 0; at < 28 + 16 * 6; at += 4)
    std::reverse(bytes.begin() + at, bytes.begin() + at + 4);
  EXPECT_EQ(Read(bytes).Find("Empty", "empty"), "vide");
}

TEST(MessageCatalogue, AnEmptyTranslationIsNone) {
  const MessageCatalogue catalogue = Read(Compiled({{"", FrenchHeader},
                                                    {"Empty\x04"
                                                     "empty",
                                                     ""}}));
  EXPECT_FALSE(catalogue.Find("Empty", "empty"));
}

struct BadCase {
  const char *What;
  Bytes Content;
};

TEST(MessageCatalogue, RefusesBytesThatAreNoCatalogueWithAReason) {
  const Bytes french = French();
  Bytes badMagic = French();
  badMagic[0] ^= 1;
  Bytes revision = French();
  // The upper half of the revision is its major number, here 2.
  Put32(revision, 4, 2 << 16);
  Bytes tooMany = French();
  // Eight times this count does not fit in 32 bits, so a bounds check done in that width would
  // wrap to a small number.
  Put32(tooMany, 8, 0xFFFFFFFF);
  Bytes tableOutside = French();
  // The translations' table now starts four bytes before the end, so its first slot of eight bytes
  // already crosses it.
  Put32(tableOutside, 16, static_cast<std::uint32_t>(tableOutside.size() - 4));
  Bytes stringOutside = French();
  Put32(stringOutside, 28 + 4, 0xFFFFFFF0);
  Bytes lengthOutside = French();
  // The first original starts at 124; adding this length in 32 bits would wrap to 123 and seem to
  // lie inside.
  Put32(lengthOutside, 28, 0xFFFFFFFF);
  Bytes noNul = French();
  noNul.back() = '!';
  const std::string tooManyForms = Raw("a\0b\0c\0d\0e\0f\0g");
  // Losing ten bytes leaves the tables whole but puts the end of the last translation outside. Of
  // the bad texts, E9 opens a longer sequence that never comes, C0 AF spells "/" in two bytes, and
  // ED A0 80 is U+D800.
  const BadCase cases[] = {
      {"empty", {}},
      {"shorter than its header", Bytes(french.begin(), french.begin() + 20)},
      {"larger than its limit", Bytes(MessageCatalogue::MaxBytes + 1, 0)},
      {"not a catalogue", badMagic},
      {"an unknown revision", revision},
      {"more entries than its tables hold", tooMany},
      {"a table outside the bytes", tableOutside},
      {"a string outside the bytes", stringOutside},
      {"a length beyond the bytes", lengthOutside},
      {"a string without its NUL", noNul},
      {"cut short", Bytes(french.begin(), french.end() - 10)},
      {"not UTF-8", Compiled({{"", FrenchHeader},
                              {"Empty\x04"
                               "empty",
                               "vid\xe9"}})},
      {"an overlong UTF-8 form", Compiled({{"", FrenchHeader},
                                           {"Empty\x04"
                                            "empty",
                                            "\xc0\xaf"}})},
      {"a UTF-16 surrogate", Compiled({{"", FrenchHeader},
                                       {"Empty\x04"
                                        "empty",
                                        "\xed\xa0\x80"}})},
      {"another charset",
       Compiled({{"", "Content-Type: text/plain; charset=ISO-8859-1\n"}, {"a", "b"}})},
      {"a Plural-Forms that is no rule",
       Compiled({{"", "Plural-Forms: nplurals=2; plural=(n > ;\n"}, {"a", "b"}})},
      {"more forms than a language has", Compiled({{"", FrenchHeader}, {Plural, tooManyForms}})},
      {"other forms than its rule", Compiled({{"", FrenchHeader}, {Plural, Raw("a\0b\0c")}})},
  };
  for (const BadCase &bad : cases) {
    // A fresh string for each case, so a reason left by the one before cannot pass for this one's.
    std::string error;
    EXPECT_FALSE(MessageCatalogue::Read(bad.Content, error)) << bad.What;
    EXPECT_FALSE(error.empty()) << bad.What;
  }
}

} // namespace
} // namespace kelmo
