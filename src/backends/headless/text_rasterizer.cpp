/*
 * Draws text as rows of box outlines whose measures all derive from the font size, using no font
 * file. Render refuses other fonts first, then looks in Cache, and draws only what is not kept
 * there; each mask it returns is a reference handed out by Cache.
 */
#include "backends/headless/text_rasterizer.h"

#include "platform/errors/platform_error.h"

#include <algorithm>
#include <cmath>

namespace kelmo::headless {

using namespace platform;

namespace {
int Round(double value) {
  return static_cast<int>(std::lround(value));
}
} // namespace

const TextMask &TextRasterizer::Render(const FontSpec &font, std::string_view text) {
  if (font.Name != "courier new")
    throw PlatformError(FontName(font), "the headless text has only Courier New");
  if (text.empty())
    return Cache.Empty();
  if (const TextMask *kept = Cache.Find(font, text))
    return *kept;
  // Sizes are points at 96 pixels per inch; the game's are 8 to 28.
  const double em = std::clamp(font.Size, 1, 200) * 96.0 / 72.0;
  // Bold at size 12 gives em 16, cell 10, top 4, bottom 14 and stroke 3. The minimum of 3 leaves a
  // box at least one column wide between its side columns.
  const int cell = std::max(3, Round(em * 0.6));
  const int top = Round(em * 0.25), bottom = std::max(top + 1, Round(em * 0.9));
  const int stroke = std::max(1, Round(em / (font.Bold ? 6 : 12)));
  TextMask mask;
  // Characters past the 4096th are not drawn, which bounds the mask's width.
  mask.Width = cell * static_cast<int>(std::min<std::size_t>(text.size(), 4096));
  // At least one row more than bottom, so the loops below stay inside the mask.
  mask.Height = std::max(bottom + 1, Round(em * 1.13));
  mask.Coverage.assign(static_cast<std::size_t>(mask.Width) * mask.Height, 0);
  for (int k = 0; k * cell < mask.Width; ++k) {
    if (text[k] == ' ')
      continue;
    // The box leaves a column of ground on either side, as side bearings do.
    const int left = k * cell + 1, right = (k + 1) * cell - 2;
    for (int y = top; y <= bottom; ++y)
      for (int x = left; x <= right; ++x) {
        bool edge =
            x < left + stroke || x > right - stroke || y < top + stroke || y > bottom - stroke;
        if (edge)
          mask.Coverage[static_cast<std::size_t>(y) * mask.Width + x] = 255;
      }
  }
  return Cache.Keep(font, text, std::move(mask));
}

} // namespace kelmo::headless
