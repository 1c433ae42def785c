/*
 * Turns words into coverage masks and lays them on images in a chosen paint. Render takes the font
 * for the size from a cache, which opens it on first use, has the platform code draw the line, and
 * trims the result to its ink. PaintMask and PaintCaption then blend such a mask, so positions and
 * centring go by the visible ink, not by the font's line height.
 */
#include "text_painter.h"

#include <SDL_ttf.h>

#include <cmath>
#include <stdexcept>

namespace kelmo::assetgen {

namespace {
// Cuts away the empty rows and columns around the ink.
InkMask Trim(const InkMask &full) {
  int left = full.Width, right = -1, top = full.Height, bottom = -1;
  for (int y = 0; y < full.Height; ++y)
    for (int x = 0; x < full.Width; ++x)
      if (full.At(x, y) > 0) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  // No pixel had ink if right is still -1. Otherwise both edges count: ink in columns 3 to 7 gives
  // a width of 7 - 3 + 1 = 5.
  if (right < 0)
    return {};
  InkMask ink{right - left + 1, bottom - top + 1, {}};
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x)
      ink.Coverage.push_back(full.At(x, y));
  return ink;
}
} // namespace

TextPainter::TextPainter(std::string fontFile) : FontFile(std::move(fontFile)) {
  if (TTF_Init() != 0)
    throw std::runtime_error(std::string("SDL_ttf could not start: ") + TTF_GetError());
  Font(12); // fail early on a font that does not open
}

TextPainter::~TextPainter() {
  // The fonts must be closed before TTF_Quit shuts the library down.
  for (auto &[size, font] : Fonts)
    TTF_CloseFont(font);
  TTF_Quit();
}

TTF_Font *TextPainter::Font(int pixelSize) {
  auto found = Fonts.find(pixelSize);
  if (found != Fonts.end())
    return found->second;
  // At SDL_ttf's 72 dots per inch a point is a pixel.
  TTF_Font *font = TTF_OpenFont(FontFile.c_str(), pixelSize);
  if (!font)
    throw std::runtime_error("cannot open font " + FontFile + ": " + TTF_GetError());
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  Fonts[pixelSize] = font;
  return font;
}

InkMask TextPainter::Render(std::string_view text, int pixelSize) {
  std::string line(text), error;
  const InkMask drawn = platform::RenderTtfCoverage(Font(pixelSize), line, error);
  // An empty mask alone is no error; it throws only when a message came with it.
  if (drawn.Coverage.empty() && !error.empty())
    throw std::runtime_error("cannot render \"" + line + "\": " + error);
  return Trim(drawn);
}

void PaintMask(art::Image &image, const InkMask &mask, int x, int y, const Paint &paint,
               double opacity) {
  for (int my = 0; my < mask.Height; ++my)
    for (int mx = 0; mx < mask.Width; ++mx)
      if (mask.At(mx, my) > 0)
        art::Blend(image, x + mx, y + my, paint(x + mx + 0.5, y + my + 0.5),
                   opacity * mask.At(mx, my) / 255.0);
}

void PaintCaption(art::Image &image, const InkMask &mask, double centerX, double centerY,
                  const Paint &paint, platform::Color shadow) {
  // Halves round away from zero: a mask 41 wide centred on 60 would start at 39.5, so it starts at
  // 40.
  int x = static_cast<int>(std::lround(centerX - mask.Width / 2.0));
  int y = static_cast<int>(std::lround(centerY - mask.Height / 2.0));
  PaintMask(image, mask, x + 1, y + 1, Solid(shadow), 0.75);
  PaintMask(image, mask, x, y, paint);
}

} // namespace kelmo::assetgen
