/*
 * Turns text into coverage masks through the browser. A request is compared with the last one,
 * then looked up in the cache, and only then measured, rendered and stored. Callers get references
 * to masks kept here, not copies.
 */
#include "backends/web/text_rasterizer.h"

#include "backends/web/page.h"
#include "platform/errors/platform_error.h"

namespace kelmo::web {

using namespace platform;

namespace {
// Font sizes are points on a 96 pixels per inch screen.
constexpr double PixelsPerPoint = 96.0 / 72.0;
} // namespace

const TextMask &TextRasterizer::Render(const FontSpec &font, std::string_view text) {
  if (Last && text == LastText && font == LastFont)
    return *Last;
  const TextMask *known = Masks.Find(font, text);
  if (!known && text.empty())
    return Masks.Empty();
  if (!known)
    known = &Made(font, text);
  // Valid until the next mask is made, which only this function does.
  Last = known;
  // Set only once a mask is in hand: if Made throws, Last, LastFont and LastText still describe
  // the same earlier drawing.
  LastFont = font;
  LastText.assign(text);
  return *known;
}

const TextMask &TextRasterizer::Made(const FontSpec &font, std::string_view text) {
  // A string_view need not end in NUL, which c_str() guarantees.
  const std::string line(text);
  // 12 points become 16 pixels.
  const double pixelSize = font.Size * PixelsPerPoint;
  int width = 0, height = 0, baseline = 0;
  kelmo_text_measure(font.Name.c_str(), pixelSize, font.Bold, line.c_str(), &width, &height,
                     &baseline);
  // Checked before the buffer is allocated; a width of 8192 passes, 8193 throws.
  if (width < 0 || height < 0 || width > MaxWidth || height > MaxHeight)
    throw PlatformError(FontName(font), "text of " + std::to_string(width) + " x " +
                                            std::to_string(height) + " pixels is too large");

  TextMask mask;
  mask.Width = width;
  mask.Height = height;
  mask.Coverage.assign(static_cast<std::size_t>(width) * height, 0);
  if (width > 0 && height > 0)
    kelmo_text_render(font.Name.c_str(), pixelSize, font.Bold, line.c_str(), baseline, width,
                      height, mask.Coverage.data());

  return Masks.Keep(font, text, std::move(mask));
}

} // namespace kelmo::web
