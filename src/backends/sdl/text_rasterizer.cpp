/*
 * Turns a line of text into a coverage mask, going through three stores: finished masks, open
 * fonts, and the faces the resolver found. Render asks the mask cache first and opens a font only
 * on a miss. OpenFont in turn asks the resolver only for a name and weight it has not met.
 * Failures come out as PlatformError and are not stored, so a later call tries again.
 */
#include "backends/sdl/text_rasterizer.h"

#include "os/linux/fontconfig_resolver.h"
#include "os/linux/ttf_coverage.h"
#include "platform/errors/platform_error.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace kelmo::sdl {

using namespace platform;

namespace {
// Font sizes are points on a 96 pixels per inch screen.
constexpr unsigned ScreenDpi = 96;
} // namespace

TextRasterizer::TextRasterizer() : TextRasterizer(std::make_unique<FontconfigResolver>()) {}

TextRasterizer::TextRasterizer(std::unique_ptr<FontResolver> resolver)
    : Resolver(std::move(resolver)) {
  // TTF_Init counts its callers, so each rasterizer holds one reference.
  if (TTF_Init() != 0)
    throw PlatformError("", std::string("cannot start the text renderer: ") + TTF_GetError());
}

// Fonts must be closed while SDL_ttf is still running, so TTF_Quit comes last.
TextRasterizer::~TextRasterizer() {
  CloseFonts();
  TTF_Quit();
}

void TextRasterizer::CloseFonts() {
  for (auto &[key, font] : Fonts)
    TTF_CloseFont(font);
  Fonts.clear();
}

TTF_Font *TextRasterizer::OpenFont(const FontSpec &font) {
  FontKey key{font.Name, font.Size, font.Bold};
  if (auto open = Fonts.find(key); open != Fonts.end())
    return open->second;

  // The size is left out of this key: one face file serves every size of the same name and weight.
  auto faceKey = std::make_pair(font.Name, font.Bold);
  auto known = Faces.find(faceKey);
  if (known == Faces.end()) {
    std::optional<FontFace> face = Resolver->Resolve(font.Name, font.Bold);
    if (!face)
      throw PlatformError(FontName(font), "no installed font can stand in for it");
    known = Faces.emplace(faceKey, *face).first;
  }
  const FontFace &face = known->second;

  TTF_Font *opened =
      TTF_OpenFontIndexDPI(face.File.c_str(), font.Size, face.Index, ScreenDpi, ScreenDpi);
  if (!opened)
    throw PlatformError(FontName(font), face.File + ": " + TTF_GetError());
  // Only a face that lacks bold is emboldened; doing it to a bold one would thicken it twice.
  if (font.Bold && !face.Bold)
    TTF_SetFontStyle(opened, TTF_STYLE_BOLD);

  // A full store is emptied whole: with 16 open, the 17th closes them all and is then kept alone.
  // It is added after the clearing, so the pointer returned stays open; pointers from earlier
  // calls do not.
  if (Fonts.size() >= MaxFonts)
    CloseFonts();
  Fonts.emplace(key, opened);
  return opened;
}

const TextMask &TextRasterizer::Render(const FontSpec &font, std::string_view text) {
  if (const TextMask *known = Masks.Find(font, text))
    return *known;

  // The font is opened even for empty text, so a font that cannot be found fails here too.
  TTF_Font *ttf = OpenFont(font);
  if (text.empty())
    return Masks.Empty();

  // SDL_ttf reads up to a zero byte, which a string_view does not promise.
  const std::string line(text);
  TextMask mask;
  if (TTF_SizeUTF8(ttf, line.c_str(), &mask.Width, nullptr) != 0)
    throw PlatformError(FontName(font), TTF_GetError());
  mask.Height = TTF_FontHeight(ttf);
  // The mask takes its size from the font's measurements and starts blank, so whatever the drawing
  // does not cover stays 0.
  mask.Coverage.assign(static_cast<std::size_t>(mask.Width) * mask.Height, 0);

  std::string error;
  const TtfCoverage drawn = RenderTtfCoverage(ttf, line, error);
  if (drawn.Coverage.empty() && !error.empty())
    throw PlatformError(FontName(font), error);
  // The drawn image may differ in size from the measured one. For a 40 by 20 mask and a 42 by 18
  // drawing, 40 columns and 18 rows are copied; the last two rows stay blank.
  int width = std::min(mask.Width, drawn.Width), height = std::min(mask.Height, drawn.Height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      mask.Coverage[static_cast<std::size_t>(y) * mask.Width + x] = drawn.At(x, y);

  return Masks.Keep(font, text, std::move(mask));
}

} // namespace kelmo::sdl
