#pragma once

#include "platform/media/bmp_header.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kelmo::platform {

// A decoded picture: 0xFFRRGGBB pixels, top row first.
struct DecodedPicture {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Pixels;
};

// Decodes a BMP picture from the start of its file, whose headers
// CheckBmpBytes has passed: 1, 2, 4 and 8 bits through a palette, 16 and
// 32 bits with or without bit-field masks, 24 bits, run-length coded 4 and
// 8 bits; rows stored bottom-up or top-down. Every read is checked against
// the bytes given. Pixels that run-length data skips take the palette's
// first colour. The pictures are opaque, whatever a file says
// about alpha. Throws PlatformError naming the file when the data does not
// fit the headers.
DecodedPicture DecodeBmp(const std::string &fileName, const BmpHeader &header,
                         const std::vector<std::uint8_t> &bytes);

} // namespace kelmo::platform
