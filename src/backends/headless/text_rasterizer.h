#pragma once

#include "platform/drawing/text_mask_cache.h"
#include "platform/drawing/text_rasterizer.h"

namespace kelmo::headless {

// The text rasterizer's duty: "Courier New" bold, sized in points at 96
// pixels per inch, as coverage masks, refusing with a PlatformError a font
// it has no face for. With no text engine at hand, each character but a
// space is the outline of a box, in a cell as wide as Courier New advances
// (0.6 em) and as high as its line, with bold strokes twice as thick: text
// lands and reaches where the real one does, and a screen's digest is the
// same on every machine, whatever fonts it has.
class TextRasterizer : public platform::TextRasterizer {
public:
  const platform::TextMask &Render(const platform::FontSpec &font, std::string_view text) override;

private:
  platform::TextMaskCache Cache;
};

} // namespace kelmo::headless
