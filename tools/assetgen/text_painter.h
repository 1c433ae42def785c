#pragma once

#include "os/linux/ttf_coverage.h"
#include "shapes.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

typedef struct _TTF_Font TTF_Font;

namespace kelmo::assetgen {

// How much of each pixel the glyphs cover, 0 to 255, as the game's text is
// drawn, and cut to the ink.
using InkMask = platform::TtfCoverage;

// Renders words anti-aliased with one face at any pixel size.
class TextPainter {
public:
  // Throws std::runtime_error when the font cannot be opened.
  explicit TextPainter(std::string fontFile);
  ~TextPainter();
  TextPainter(const TextPainter &) = delete;
  TextPainter &operator=(const TextPainter &) = delete;

  InkMask Render(std::string_view text, int pixelSize);

private:
  TTF_Font *Font(int pixelSize);

  std::string FontFile;
  std::map<int, TTF_Font *> Fonts;
};

// Lays the mask onto the image with its top-left ink pixel at (x, y).
void PaintMask(art::Image &image, const InkMask &mask, int x, int y, const Paint &paint,
               double opacity = 1);

// Paints text centred on (centerX, centerY) with a soft dark shadow below
// it, so it reads on lighter parts of a button too.
void PaintCaption(art::Image &image, const InkMask &mask, double centerX, double centerY,
                  const Paint &paint, platform::Color shadow);

} // namespace kelmo::assetgen
