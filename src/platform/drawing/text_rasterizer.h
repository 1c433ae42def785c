#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelmo::platform {

struct FontSpec {
  std::string Name = "courier new";
  int Size = 8; // points at 96 pixels per inch
  bool Bold = false;

  friend bool operator==(const FontSpec &, const FontSpec &) = default;
};

// How much of each pixel of a line of text is covered by the glyphs, 0 to
// 255, in a box as wide as the text advances and as high as the font's line.
struct TextMask {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Coverage;
};

// Turns text into coverage masks. Each backend has its own, on the system's
// text engine; tests may use a simpler one.
class TextRasterizer {
public:
  virtual ~TextRasterizer() = default;
  // Throws PlatformError when no usable face exists for the font's name.
  virtual const TextMask &Render(const FontSpec &font, std::string_view text) = 0;
};

} // namespace kelmo::platform
