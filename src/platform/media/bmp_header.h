#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kelmo::platform {

// A BMP file opens with a 14-byte file header ("BM", the file's size, two
// reserved words, where the pixels start); the info header after it says by
// its own size which version it is.
inline constexpr std::size_t BmpFileHeaderSize = 14;
inline constexpr std::uint32_t BmpOldInfoSize = 12;   // OS/2 1.x: 16-bit sides, 3-byte palette
inline constexpr std::uint32_t BmpPlainInfoSize = 40; // Windows 3, which later versions extend

// How the info header says the pixel rows are stored.
struct BmpCompression {
  static constexpr std::uint32_t Rgb = 0; // none
  static constexpr std::uint32_t Rle8 = 1;
  static constexpr std::uint32_t Rle4 = 2;
  static constexpr std::uint32_t BitFields = 3; // uncompressed, with channel masks
};

// What the headers of a BMP file promise.
struct BmpHeader {
  int Width = 0;
  int Height = 0; // rows, whether stored bottom-up or top-down
  int BitsPerPixel = 0;
  std::uint32_t Compression = 0;
  std::uint32_t PixelOffset = 0;

  // What the picture takes once decoded: 4 bytes a pixel, whatever the file
  // holds, since run-length codes can spell a large picture in a few bytes.
  std::uint64_t DecodedBytes() const {
    return static_cast<std::uint64_t>(Width) * static_cast<std::uint64_t>(Height) * 4;
  }
};

// The memory a player's pictures may cost. The game holds 16 pictures for its
// whole run; each may take at most MaxDecodedBytes once decoded, so all of
// them together stay within 32 MB (the game's own take 0.35 MB). A window-sized
// picture (737 x 586) fits, as does 1024 x 512.
struct BmpLimits {
  static constexpr std::uint64_t MaxDecodedBytes = 2u << 20;
  // The largest file such a picture needs, with room to spare: 32 bits a
  // pixel uncompressed, or run-length codes at their longest (2 bytes a
  // pixel), plus headers and palette.
  static constexpr std::uint64_t MaxFileBytes = MaxDecodedBytes + (1u << 20);
};

// Checks a BMP file's headers before any decoder allocates for it: the file
// must hold its headers, start with "BM", have a known header size, a known
// depth and compression, sides from 1 to `maxSide`, need no more than
// BmpLimits::MaxDecodedBytes once decoded, and its pixel rows must fit inside
// the file. `bytes` are the file's first bytes (138 are enough), `fileSize`
// the whole file's size. Throws PlatformError naming the file and what is
// wrong.
BmpHeader CheckBmpBytes(const std::string &fileName, const std::vector<std::uint8_t> &bytes,
                        std::uintmax_t fileSize, int maxSide);

// A picture file read whole into memory, its headers checked.
struct BmpFile {
  BmpHeader Header;
  std::vector<std::uint8_t> Bytes;
};

// Reads a picture file of at most BmpLimits::MaxFileBytes (a larger one is
// refused before it is read) and checks it as CheckBmpBytes does, so that a
// decoder can work from memory and never opens the file itself.
BmpFile ReadBmpFile(const std::string &fileName, int maxSide);

} // namespace kelmo::platform
