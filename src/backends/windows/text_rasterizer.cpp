/*
 * Turns a font and a string into a coverage mask by letting GDI draw in memory and reading the
 * pixels back. Render asks the mask cache first; on a miss it opens the font, measures the text,
 * grows the surface if needed, draws, and hands the finished mask to the cache. One memory DC
 * serves all calls, so whoever measures or draws selects its font first, and a font or bitmap must
 * be out of the DC before it is deleted.
 */
#include "backends/windows/text_rasterizer.h"

#include "backends/windows/wide_text.h"
#include "platform/errors/platform_error.h"

#include "backends/windows/windows_api.h"

#include <algorithm>
#include <cctype>

namespace kelmo::windows {

using namespace platform;

namespace {
// Font sizes are points on a 96 pixels per inch screen, whatever the
// desktop's scaling: the game's pixels are the screen's pixels.
constexpr int ScreenDpi = 96;

// Where a face is missing (as "Courier New" under Wine), GDI picks the
// nearest by pitch and family: a typewriter face should stay one.
BYTE PitchAndFamily(const std::string &name) {
  std::string lower = name;
  // The lambda takes unsigned char because tolower is undefined for negative values, which bytes
  // of a UTF-8 name can be where char is signed.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower.find("courier") != std::string::npos || lower.find("mono") != std::string::npos)
    return FIXED_PITCH | FF_MODERN;
  return DEFAULT_PITCH | FF_DONTCARE;
}
} // namespace

TextRasterizer::TextRasterizer() : Memory(CreateCompatibleDC(nullptr)) {
  if (!Memory)
    throw PlatformError("", "cannot start the text renderer: " + SystemMessage(GetLastError()));
  SetTextColor(Memory, RGB(255, 255, 255));
  SetBkColor(Memory, RGB(0, 0, 0));
  SetBkMode(Memory, OPAQUE);
  // With TA_NOUPDATECP the text is placed by the coordinates given to ExtTextOutW, not by a
  // current position that moves with each call.
  SetTextAlign(Memory, TA_LEFT | TA_TOP | TA_NOUPDATECP);
}

TextRasterizer::~TextRasterizer() {
  SelectObject(Memory, GetStockObject(SYSTEM_FONT));
  CloseFonts();
  if (Surface) {
    // The surface can be deleted only once the DC's first bitmap has taken its place.
    SelectObject(Memory, FirstBitmap);
    DeleteObject(Surface);
  }
  DeleteDC(Memory);
}

void TextRasterizer::CloseFonts() {
  // Any of these fonts may be the selected one, so a stock font, which needs no deleting, replaces
  // it first.
  SelectObject(Memory, GetStockObject(SYSTEM_FONT));
  for (auto &[key, font] : Fonts)
    DeleteObject(font);
  Fonts.clear();
}

// The map owns the returned handle. It stays valid only until CloseFonts runs, which a later call
// for a new font can cause, so callers use it at once and do not store it.
HFONT TextRasterizer::OpenFont(const FontSpec &font) {
  FontKey key{font.Name, font.Size, font.Bold};
  if (auto open = Fonts.find(key); open != Fonts.end())
    return open->second;

  std::wstring face = WideText(font.Name);
  // The face field holds LF_FACESIZE (32) characters including the ending zero, so 31 is the
  // longest name. An empty face also covers a name that WideText could not convert.
  if (face.empty() || face.size() >= LF_FACESIZE)
    throw PlatformError(FontName(font), "not a font name Windows can take");
  LOGFONTW description{};
  // A 12 point font gets 12 * 96 / 72 = 16 pixels, passed as -16.
  description.lfHeight = -MulDiv(font.Size, ScreenDpi, 72); // the em, not the cell
  description.lfWeight = font.Bold ? FW_BOLD : FW_NORMAL;
  description.lfCharSet = DEFAULT_CHARSET;
  description.lfOutPrecision = OUT_TT_PRECIS;
  description.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  // Grey edges, never coloured ones: the mask is one coverage per pixel.
  description.lfQuality = ANTIALIASED_QUALITY;
  description.lfPitchAndFamily = PitchAndFamily(font.Name);
  face.copy(description.lfFaceName, face.size());
  HFONT opened = CreateFontIndirectW(&description);
  if (!opened)
    throw PlatformError(FontName(font), "no installed font can stand in for it");

  // At the limit all fonts are closed, not just one. The new font is not in the map yet, so it
  // survives.
  if (Fonts.size() >= MaxFonts)
    CloseFonts();
  Fonts.emplace(key, opened);
  return opened;
}

std::string TextRasterizer::FaceName(const FontSpec &font) {
  SelectObject(Memory, OpenFont(font));
  wchar_t face[LF_FACESIZE] = {};
  int length = GetTextFaceW(Memory, LF_FACESIZE, face);
  // The length GetTextFaceW returns counts the ending zero, which is left off here.
  return length > 0 ? Utf8Text(std::wstring_view(face, static_cast<std::size_t>(length - 1)))
                    : std::string();
}

void TextRasterizer::Reserve(int width, int height) {
  if (Surface && width <= SurfaceWidth && height <= SurfaceHeight)
    return;
  // Neither side ever shrinks: a 200 x 20 surface asked for 100 x 30 becomes 200 x 30, so wide and
  // tall texts in turn do not replace it each time.
  width = std::max(width, SurfaceWidth);
  height = std::max(height, SurfaceHeight);
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = width;
  format.bmiHeader.biHeight = -height; // top row first
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  void *bits = nullptr;
  HBITMAP made = CreateDIBSection(Memory, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!made || !bits)
    throw PlatformError("", "cannot make room for text: " + SystemMessage(GetLastError()));
  // The first time this returns the DC's own bitmap, kept for the destructor; later it returns the
  // old surface, which can be deleted now that it is no longer selected.
  HBITMAP previous = static_cast<HBITMAP>(SelectObject(Memory, made));
  if (Surface)
    DeleteObject(Surface);
  else
    FirstBitmap = previous;
  Surface = made;
  SurfacePixels = static_cast<std::uint32_t *>(bits);
  SurfaceWidth = width;
  SurfaceHeight = height;
}

const TextMask &TextRasterizer::Render(const FontSpec &font, std::string_view text) {
  if (const TextMask *known = Masks.Find(font, text))
    return *known;

  HFONT gdiFont = OpenFont(font);
  // The font is already open here, so an unusable font name throws for an empty text too.
  if (text.empty())
    return Masks.Empty();
  std::wstring wide = WideText(text);
  SelectObject(Memory, gdiFont);
  TEXTMETRICW metrics{};
  SIZE extent{};
  if (!GetTextMetricsW(Memory, &metrics) ||
      !GetTextExtentPoint32W(Memory, wide.c_str(), static_cast<int>(wide.size()), &extent))
    throw PlatformError(FontName(font), SystemMessage(GetLastError()));

  TextMask mask;
  mask.Width = extent.cx;
  mask.Height = metrics.tmHeight;
  if (mask.Width <= 0 || mask.Height <= 0)
    return Masks.Empty();
  // Glyphs may overhang their advance (bold, italic): draw on a wider
  // surface and keep the advance's box, as the pixel rules say.
  Reserve(mask.Width + metrics.tmMaxCharWidth, mask.Height);
  std::fill_n(SurfacePixels, static_cast<std::size_t>(SurfaceWidth) * SurfaceHeight, 0u);
  RECT box{0, 0, SurfaceWidth, SurfaceHeight};
  if (!ExtTextOutW(Memory, 0, 0, ETO_OPAQUE, &box, wide.c_str(), static_cast<UINT>(wide.size()),
                   nullptr))
    throw PlatformError(FontName(font), SystemMessage(GetLastError()));
  // GDI may hold drawing calls back in a batch; the pixels can be read directly only after a
  // flush.
  GdiFlush();

  mask.Coverage.resize(static_cast<std::size_t>(mask.Width) * mask.Height);
  for (int y = 0; y < mask.Height; ++y) {
    // Rows lie SurfaceWidth pixels apart, not mask.Width, since the surface is wider than the
    // text. 32-bit rows need no padding.
    const std::uint32_t *row = SurfacePixels + static_cast<std::size_t>(y) * SurfaceWidth;
    for (int x = 0; x < mask.Width; ++x) {
      std::uint32_t pixel = row[x];
      // White on black: every channel is the coverage; take the strongest.
      unsigned coverage = std::max({pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF});
      mask.Coverage[static_cast<std::size_t>(y) * mask.Width + x] =
          static_cast<std::uint8_t>(coverage);
    }
  }

  return Masks.Keep(font, text, std::move(mask));
}

} // namespace kelmo::windows
