#pragma once

#include "platform/drawing/text_mask_cache.h"
#include "platform/drawing/text_rasterizer.h"

#include <map>
#include <string>
#include <tuple>

struct HDC__;
struct HFONT__;
struct HBITMAP__;

namespace kelmo::windows {

// Renders text with GDI: the font is made by name with CreateFont at 96
// pixels per inch, the text drawn white on black with TextOut into a 32-bit
// DIB section, and the brightness read back as coverage, in a box as wide
// as the text advances and as high as the font's line. Fonts and masks are
// kept, within bounds, as the game draws the same few texts over and over.
class TextRasterizer : public platform::TextRasterizer {
public:
  TextRasterizer();
  ~TextRasterizer() override;
  TextRasterizer(const TextRasterizer &) = delete;
  TextRasterizer &operator=(const TextRasterizer &) = delete;

  const platform::TextMask &Render(const platform::FontSpec &font, std::string_view text) override;

  // The face GDI picked for a font, as it names it.
  std::string FaceName(const platform::FontSpec &font);

  static constexpr std::size_t MaxFonts = 16;

private:
  HFONT__ *OpenFont(const platform::FontSpec &font);
  void CloseFonts();
  // Makes the drawing surface at least this large.
  void Reserve(int width, int height);

  HDC__ *Memory = nullptr;
  HBITMAP__ *Surface = nullptr;
  HBITMAP__ *FirstBitmap = nullptr; // the memory DC's own, put back before deleting
  std::uint32_t *SurfacePixels = nullptr;
  int SurfaceWidth = 0;
  int SurfaceHeight = 0;

  using FontKey = std::tuple<std::string, int, bool>; // name, size, bold
  std::map<FontKey, HFONT__ *> Fonts;
  platform::TextMaskCache Masks;
};

} // namespace kelmo::windows
