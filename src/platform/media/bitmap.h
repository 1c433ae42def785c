#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kelmo::platform {

// A picture held in memory as 0xFFRRGGBB pixels, row by row. A bitmap that
// was never loaded (or failed to load) is empty and draws nothing.
class Bitmap {
public:
  // Reads a BMP file. Throws PlatformError naming the file when it is
  // missing, not a regular file, unreadable, not a BMP picture, of
  // unreasonable dimensions or past the decoded budget (BmpLimits); the
  // bitmap then stays as it was.
  void LoadFromFile(const std::string &fileName);

  // Takes pixels made in memory (tests, generated pictures).
  void Assign(int width, int height, std::vector<std::uint32_t> pixels);

  bool Empty() const { return Width == 0 || Height == 0; }
  int GetWidth() const { return Width; }
  int GetHeight() const { return Height; }
  std::uint32_t Pixel(int x, int y) const {
    return Pixels[static_cast<std::size_t>(y) * Width + x];
  }
  const std::uint32_t *Row(int y) const {
    return Pixels.data() + static_cast<std::size_t>(y) * Width;
  }

  // Pictures larger than this on either side are refused before any
  // allocation: the game never needs more than its window.
  static constexpr int MaxSide = 4096;

private:
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Pixels;
};

} // namespace kelmo::platform
