#pragma once

#include "platform/drawing/font_resolver.h"
#include "platform/drawing/text_mask_cache.h"
#include "platform/drawing/text_rasterizer.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>

struct _TTF_Font;

namespace kelmo::sdl {

// Renders text with SDL_ttf in faces that a FontResolver finds by name. Sizes
// are points at 96 pixels per inch. A bold request on a face that is not bold
// itself is emboldened. Opened fonts and rendered masks are kept, within
// bounds, because the game redraws the same few texts over and over.
class TextRasterizer : public platform::TextRasterizer {
public:
  // Resolves through the desktop's fontconfig.
  TextRasterizer();
  explicit TextRasterizer(std::unique_ptr<platform::FontResolver> resolver);
  ~TextRasterizer() override;
  TextRasterizer(const TextRasterizer &) = delete;
  TextRasterizer &operator=(const TextRasterizer &) = delete;

  const platform::TextMask &Render(const platform::FontSpec &font, std::string_view text) override;

  static constexpr std::size_t MaxFonts = 16;

private:
  _TTF_Font *OpenFont(const platform::FontSpec &font);
  void CloseFonts();

  std::unique_ptr<platform::FontResolver> Resolver;
  std::map<std::pair<std::string, bool>, platform::FontFace> Faces;
  using FontKey = std::tuple<std::string, int, bool>; // name, size, bold
  std::map<FontKey, _TTF_Font *> Fonts;
  platform::TextMaskCache Masks;
};

} // namespace kelmo::sdl
