/*
 * Parses a compiled gettext catalogue held in memory into a map from context and English text to
 * the translated forms, and answers lookups from that map. Read checks the bounds and encoding of
 * each string before storing it and gives up on the whole catalogue at the first fault, so no
 * half-read catalogue is returned. The lookups rebuild the key that Read stored and report an
 * untranslated entry as none.
 */
#include "narration/message_catalogue.h"

namespace kelmo {

namespace {
constexpr std::uint32_t Magic = 0x950412de;
constexpr std::uint32_t SwappedMagic = 0xde120495;
constexpr std::size_t HeaderBytes = 28;
// gettext writes a context before its message, the two joined by EOT.
constexpr char ContextEnd = '\x04';

std::uint32_t Word(std::span<const std::uint8_t> bytes, std::size_t at, bool swapped) {
  // Put together byte by byte as little-endian, so the result depends on neither the machine's
  // byte order nor alignment. The caller must have checked that four bytes lie at `at`.
  std::uint32_t value = std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8 |
                        std::uint32_t{bytes[at + 2]} << 16 | std::uint32_t{bytes[at + 3]} << 24;
  if (swapped)
    value = (value >> 24) | (value >> 8 & 0xFF00) | (value << 8 & 0xFF0000) | (value << 24);
  return value;
}

// Entry k of the string table at `table`: its text without the NUL that
// ends it, or none when the table or the text lies outside the bytes.
std::optional<std::string_view> TableString(std::span<const std::uint8_t> bytes, bool swapped,
                                            std::uint32_t table, std::uint32_t k) {
  // Worked out in 64 bits, because in 32 bits a large table offset could wrap round and pass the
  // bounds check. An entry takes eight bytes, the length and then the offset.
  std::uint64_t at = std::uint64_t{table} + std::uint64_t{k} * 8;
  if (at + 8 > bytes.size())
    return std::nullopt;
  std::uint64_t length = Word(bytes, at, swapped), offset = Word(bytes, at + 4, swapped);
  // The >= leaves room for the closing NUL: in 100 bytes, offset 90 with length 9 has its NUL at
  // 99 and passes, while length 10 fails.
  if (offset + length >= bytes.size() || bytes[offset + length] != 0)
    return std::nullopt;
  return std::string_view(reinterpret_cast<const char *>(bytes.data() + offset), length);
}

// The parts of a text between NULs.
std::vector<std::string> Parts(std::string_view text) {
  std::vector<std::string> parts;
  // An empty text still gives one empty part, so a stored entry has at least one form and Find can
  // call front().
  for (std::size_t start = 0;;) {
    std::size_t end = text.find('\0', start);
    parts.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos)
      return parts;
    start = end + 1;
  }
}

// Whether the text is well-formed UTF-8 (no overlong forms, no surrogates).
bool IsUtf8(std::string_view text) {
  for (std::size_t k = 0; k < text.size();) {
    unsigned char lead = static_cast<unsigned char>(text[k]);
    int extra = lead < 0x80                   ? 0
                : lead >= 0xC2 && lead < 0xE0 ? 1
                : lead >= 0xE0 && lead < 0xF0 ? 2
                : lead >= 0xF0 && lead < 0xF5 ? 3
                                              : -1;
    if (extra < 0 || k + extra >= text.size())
      return false;
    // The mask drops the lead byte's length bits: 0xC3 has one byte to follow, so 0x1F leaves 3,
    // and a next byte of 0xA9 makes it 3 << 6 | 0x29, or 0xE9.
    std::uint32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
      unsigned char next = static_cast<unsigned char>(text[k + i]);
      if ((next & 0xC0) != 0x80)
        return false;
      code = code << 6 | (next & 0x3F);
    }
    constexpr std::uint32_t Least[] = {0, 0x80, 0x800, 0x10000};
    if (code < Least[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
      return false;
    k += extra + 1;
  }
  return true;
}

// The value of the header's line "name: value", or none.
std::optional<std::string_view> HeaderLine(std::string_view header, std::string_view name) {
  for (std::size_t start = 0; start < header.size();) {
    std::size_t end = header.find('\n', start);
    std::string_view line = header.substr(start, end == std::string_view::npos ? end : end - start);
    // The colon must follow at once, so a longer field name that merely starts with `name` is
    // passed over.
    if (line.substr(0, name.size()) == name && line.substr(name.size(), 1) == ":")
      return line.substr(name.size() + 1);
    if (end == std::string_view::npos)
      break;
    start = end + 1;
  }
  return std::nullopt;
}

std::string KeyOf(std::string_view context, std::string_view english) {
  std::string key(context);
  key += ContextEnd;
  key += english;
  return key;
}
} // namespace

std::optional<MessageCatalogue> MessageCatalogue::Read(std::span<const std::uint8_t> bytes,
                                                       std::string &error) {
  auto fail = [&](const char *why) {
    error = why;
    return std::nullopt;
  };
  if (bytes.size() > MaxBytes)
    return fail("the catalogue is larger than 1 MiB");
  if (bytes.size() < HeaderBytes)
    return fail("the catalogue is shorter than its header");
  // A magic number that comes out reversed means the file was written big-endian, and every later
  // word must be swapped too.
  const bool swapped = Word(bytes, 0, false) == SwappedMagic;
  if (!swapped && Word(bytes, 0, false) != Magic)
    return fail("not a compiled message catalogue");
  // The upper 16 bits are the major revision; 0 and 1 pass with any minor one.
  if (Word(bytes, 4, swapped) >> 16 > 1)
    return fail("a catalogue of an unknown revision");
  const std::uint32_t count = Word(bytes, 8, swapped);
  const std::uint32_t originals = Word(bytes, 12, swapped);
  const std::uint32_t translations = Word(bytes, 16, swapped);

  MessageCatalogue catalogue;
  // A count too large for the file needs no test of its own: TableString gives none as soon as the
  // table runs past the bytes.
  for (std::uint32_t k = 0; k < count; ++k) {
    auto original = TableString(bytes, swapped, originals, k);
    auto translation = TableString(bytes, swapped, translations, k);
    if (!original || !translation)
      return fail("a string of the catalogue lies outside it");
    if (!IsUtf8(*original) || !IsUtf8(*translation))
      return fail("a string of the catalogue is not UTF-8");
    // The entry with an empty original is the header. It supplies the plural rule and is not
    // stored as a message.
    if (original->empty()) {
      auto type = HeaderLine(*translation, "Content-Type");
      if (type && type->find("charset=UTF-8") == std::string_view::npos)
        return fail("the catalogue is not in UTF-8");
      if (auto forms = HeaderLine(*translation, "Plural-Forms")) {
        auto rule = PluralRule::Parse(*forms);
        if (!rule)
          return fail("the catalogue's Plural-Forms is no rule");
        catalogue.Plural = *rule;
      }
      continue;
    }
    std::vector<std::string> forms = Parts(*translation);
    if (static_cast<int>(forms.size()) > PluralRule::MaxForms)
      return fail("an entry of the catalogue has more plural forms than a language has");
    // The singular names a plural entry; its plural follows after a NUL.
    std::string_view singular = original->substr(0, original->find('\0'));
    // A message without a context gets a leading EOT, which is the key KeyOf builds for an empty
    // context. Of two entries with the same key, emplace keeps the first.
    if (singular.find(ContextEnd) == std::string_view::npos)
      catalogue.Entries.emplace(std::string(1, ContextEnd) + std::string(singular),
                                std::move(forms));
    else
      catalogue.Entries.emplace(std::string(singular), std::move(forms));
  }
  // This waits until the loop is over, because the plural rule is known only once the header has
  // been met.
  for (const auto &[key, forms] : catalogue.Entries)
    if (forms.size() > 1 && static_cast<int>(forms.size()) != catalogue.Plural.Forms())
      return fail("a plural entry's forms are not the catalogue's Plural-Forms");
  return catalogue;
}

std::optional<std::string_view> MessageCatalogue::Find(std::string_view context,
                                                       std::string_view english) const {
  auto entry = Entries.find(KeyOf(context, english));
  if (entry == Entries.end() || entry->second.front().empty())
    return std::nullopt;
  // The view points into the map, so it must not outlive the catalogue.
  return entry->second.front();
}

std::optional<std::string_view> MessageCatalogue::FindPlural(std::string_view context,
                                                             std::string_view english,
                                                             std::uint64_t count) const {
  auto entry = Entries.find(KeyOf(context, english));
  if (entry == Entries.end())
    return std::nullopt;
  const std::vector<std::string> &forms = entry->second;
  const std::size_t form = static_cast<std::size_t>(Plural.FormOf(count));
  // Read lets single-form entries through under any plural rule, so the form number is tested
  // against this entry's own size.
  if (form >= forms.size() || forms[form].empty())
    return std::nullopt;
  return forms[form];
}

std::vector<std::pair<std::string, std::string>> MessageCatalogue::Keys() const {
  std::vector<std::pair<std::string, std::string>> keys;
  for (const auto &[key, forms] : Entries) {
    // The first EOT parts the two; a key without a context starts with it and yields an empty
    // context.
    std::size_t end = key.find(ContextEnd);
    keys.emplace_back(key.substr(0, end), key.substr(end + 1));
  }
  return keys;
}

} // namespace kelmo
