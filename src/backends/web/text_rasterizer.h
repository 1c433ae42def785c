#pragma once

#include "platform/drawing/text_mask_cache.h"
#include "platform/drawing/text_rasterizer.h"

namespace kelmo::web {

// Renders text with the browser's own text engine (a 2D canvas's fillText),
// in the named font with "Liberation Mono" and the browser's monospace as
// fallbacks. Sizes are points at 96 pixels per inch. Rendered masks are kept,
// within bounds, because the game redraws the same few texts over and over.
class TextRasterizer : public platform::TextRasterizer {
public:
  const platform::TextMask &Render(const platform::FontSpec &font, std::string_view text) override;

  // No line of the game's text comes near these; a larger one is refused.
  static constexpr int MaxWidth = 8192, MaxHeight = 1024;

private:
  platform::TextMaskCache Masks;
};

} // namespace kelmo::web
