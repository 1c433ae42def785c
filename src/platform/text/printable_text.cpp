/*
 * Walks the text from the front: SequenceLength measures and decodes one UTF-8 sequence, IsControl
 * judges its code point, and PrintableText copies the sequence or escapes its bytes. Each round
 * removes at least one byte, so the loop ends on malformed input too.
 */
#include "platform/text/printable_text.h"

#include <cstdint>

namespace kelmo::platform {

namespace {
// The length of the well-formed UTF-8 sequence that starts `text` (no
// overlong form, no surrogate, nothing past U+10FFFF), or 0.
std::size_t SequenceLength(std::string_view text, char32_t &code) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  // Needs a non-empty text, which the caller's loop condition ensures.
  const std::uint8_t lead = byte(0);
  // C0 and C1 could start only overlong forms, and F5 upwards would pass U+10FFFF, so neither
  // counts as a lead byte.
  std::size_t length = lead < 0x80                    ? 1
                       : lead >= 0xC2 && lead <= 0xDF ? 2
                       : lead >= 0xE0 && lead <= 0xEF ? 3
                       : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                      : 0;
  if (length == 0 || length > text.size())
    return 0;
  // The mask keeps the lead byte's payload bits: for length 3 it is 0x0F, so E2 82 AC gives 0x2,
  // then 0x82, then 0x20AC.
  code = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80)
      return 0;
    code = code << 6 | (byte(i) & 0x3F);
  }
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  if (overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
    return 0;
  return length;
}

bool IsControl(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}
} // namespace

std::string PrintableText(std::string_view text) {
  static const char Hex[] = "0123456789abcdef";
  std::string shown;
  shown.reserve(text.size());
  while (!text.empty()) {
    char32_t code = 0;
    std::size_t length = SequenceLength(text, code);
    if (length != 0 && !IsControl(code)) {
      shown.append(text.substr(0, length));
    } else {
      // The control character's bytes, or the one byte that starts no sequence.
      length = length != 0 ? length : 1;
      // A C1 control takes two bytes and both are escaped: U+009B becomes \xc2\x9b.
      for (std::size_t i = 0; i < length; ++i) {
        const auto byte = static_cast<std::uint8_t>(text[i]);
        shown.append("\\x").push_back(Hex[byte >> 4]);
        shown.push_back(Hex[byte & 0xF]);
      }
    }
    text.remove_prefix(length);
  }
  return shown;
}

} // namespace kelmo::platform
