/*
 * Turns a line of text in a given font into a coverage mask drawn by the page, and keeps the masks
 * so that a repeated text is not drawn again. A new text is measured, checked against the size
 * limits and then rendered into a zeroed buffer of exactly the measured size.
 */
#include "platform/web/canvas_text_rasterizer.h"

#include "platform/platform_error.h"
#include "platform/web/page.h"

namespace kelmo::platform {

namespace {
// Font sizes are points on a 96 pixels per inch screen.
constexpr double PixelsPerPoint = 96.0 / 72.0;

std::string FontName(const FontSpec &font) {
  return "font \"" + font.Name + "\"" + (font.Bold ? " bold" : "") + ", " +
         std::to_string(font.Size) + " pt";
}
} // namespace

const TextMask &CanvasTextRasterizer::Render(const FontSpec &font, std::string_view text) {
  Key key{font.Name, font.Size, font.Bold, std::string(text)};
  if (auto known = Masks.find(key); known != Masks.end())
    return known->second;
  if (text.empty())
    return Empty;

  // The page needs zero-terminated text, which a string_view does not promise, so it gets the
  // key's own copy. The key may be moved from only after the last use of this reference.
  const std::string &line = std::get<3>(key);
  // 12 pt becomes 16 pixels.
  const double pixelSize = font.Size * PixelsPerPoint;
  int width = 0, height = 0, baseline = 0;
  kelmo_text_measure(font.Name.c_str(), pixelSize, font.Bold, line.c_str(), &width, &height,
                     &baseline);
  // Refused before the buffer is allocated, so the limits also bound the memory of one mask.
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

  // A full cache is emptied whole, so a reference returned earlier is valid only until a later
  // call adds a new text.
  if (Masks.size() >= MaxMasks)
    Masks.clear();
  return Masks.emplace(std::move(key), std::move(mask)).first->second;
}

} // namespace kelmo::platform
