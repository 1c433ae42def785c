#pragma once

#include "platform/drawing/text_mask_cache.h"
#include "platform/drawing/text_rasterizer.h"

#include <string>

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
  // Makes the mask of a text not drawn before and keeps it.
  const platform::TextMask &Made(const platform::FontSpec &font, std::string_view text);

  platform::TextMaskCache Masks;
  // The mask drawn last, and what for. The game's busy loops draw one small
  // text hundreds of thousands of times a second, and finding it in the
  // cache makes a copy of the font's name, which in the browser's 32-bit
  // strings is too long to be kept without a heap allocation: a cost that
  // the shorter drawing of a pause pays in a larger share than the count's,
  // which slowed the ball down by a tenth against the desktop's.
  const platform::TextMask *Last = nullptr;
  platform::FontSpec LastFont;
  std::string LastText;
};

} // namespace kelmo::web
