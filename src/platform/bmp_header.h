#pragma once

#include <cstdint>
#include <string>

namespace kelmo::platform {

// What the headers of a BMP file promise.
struct BmpHeader {
  int Width = 0;
  int Height = 0; // rows, whether stored bottom-up or top-down
  int BitsPerPixel = 0;
  std::uint32_t Compression = 0;
  std::uint32_t PixelOffset = 0;
};

// Reads and checks a BMP file's headers before any decoder allocates for it:
// the file must hold its headers, start with "BM", have a known header size,
// a known depth and compression, sides from 1 to `maxSide`, and its pixel
// rows must fit inside the file. Throws PlatformError naming the file and
// what is wrong.
BmpHeader CheckBmpHeader(const std::string &fileName, int maxSide);

} // namespace kelmo::platform
