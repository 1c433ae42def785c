#pragma once

#include "platform/drawing/text_rasterizer.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

namespace kelmo::platform {

// How the player sees a font named in an error report: font "courier new"
// bold, 15 pt.
std::string FontName(const FontSpec &font);

// The masks a text rasterizer has made, kept because the game redraws the
// same few texts over and over. Bounded: past MaxMasks the cache starts
// afresh, so a caller that renders ever new texts holds no more than that.
class TextMaskCache {
public:
  static constexpr std::size_t MaxMasks = 512;

  // The mask kept for this text in this font, or nothing.
  const TextMask *Find(const FontSpec &font, std::string_view text) const;
  // Keeps a mask just made and gives the one kept, valid until a later Keep.
  const TextMask &Keep(const FontSpec &font, std::string_view text, TextMask mask);

  // What an empty text renders to.
  const TextMask &Empty() const { return NoText; }

private:
  using Key = std::tuple<std::string, int, bool, std::string>; // name, size, bold, text
  std::map<Key, TextMask> Masks;
  TextMask NoText;
};

} // namespace kelmo::platform
