/*
 * Stores masks under font name, size, weight and text, so a lookup matches only when all four
 * agree.
 */
#include "platform/drawing/text_mask_cache.h"

namespace kelmo::platform {

std::string FontName(const FontSpec &font) {
  return "font \"" + font.Name + "\"" + (font.Bold ? " bold" : "") + ", " +
         std::to_string(font.Size) + " pt";
}

const TextMask *TextMaskCache::Find(const FontSpec &font, std::string_view text) const {
  auto known = Masks.find(Key{font.Name, font.Size, font.Bold, std::string(text)});
  return known == Masks.end() ? nullptr : &known->second;
}

const TextMask &TextMaskCache::Keep(const FontSpec &font, std::string_view text, TextMask mask) {
  // Checked before the insert, so at 512 masks even replacing a known key empties the map and ends
  // every reference given out earlier.
  if (Masks.size() >= MaxMasks)
    Masks.clear();
  Key key{font.Name, font.Size, font.Bold, std::string(text)};
  return Masks.insert_or_assign(std::move(key), std::move(mask)).first->second;
}

} // namespace kelmo::platform
