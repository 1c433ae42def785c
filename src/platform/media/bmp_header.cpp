/*
 * Loads a picture file and checks its headers, so that a decoder can size its buffers from them.
 * ReadBmpFile passes the bytes to CheckBmpBytes, which goes from signature and header size to
 * sides, depth, compression and pixel position. The order matters: length checks come before the
 * reads they cover, and the side limit before the products of the sides. The first failed check
 * throws, so a returned header has passed them all.
 */
#include "platform/media/bmp_header.h"

#include "platform/errors/platform_error.h"
#include "platform/media/little_endian.h"
#include "platform/services/file_access.h"

#include <cstdlib>
#include <vector>

namespace kelmo::platform {

namespace {
bool KnownInfoSize(std::uint32_t size) {
  // OS/2 1.x, Windows 3 and its extensions up to version 5.
  for (std::uint32_t known : {BmpOldInfoSize, BmpPlainInfoSize, 52u, 56u, 108u, 124u})
    if (size == known)
      return true;
  return false;
}

bool KnownDepth(int bits) {
  for (int known : {1, 2, 4, 8, 16, 24, 32})
    if (bits == known)
      return true;
  return false;
}
} // namespace

BmpHeader CheckBmpBytes(const std::string &fileName, const std::vector<std::uint8_t> &bytes,
                        std::uintmax_t fileSize, int maxSide) {
  auto fail = [&](const std::string &reason) { throw PlatformError(fileName, reason); };

  // Tested before the length, so that a short file of another kind is reported as not being a BMP.
  if (bytes.size() >= 2 && (bytes[0] != 'B' || bytes[1] != 'M'))
    fail("not a BMP picture");
  // The 4 extra bytes are the info header's size field, read next.
  if (bytes.size() < BmpFileHeaderSize + 4)
    fail("file too short for a BMP header");
  std::uint32_t infoSize = ReadLe32(bytes, BmpFileHeaderSize);
  if (!KnownInfoSize(infoSize))
    fail("unsupported BMP header size " + std::to_string(infoSize));
  if (bytes.size() < BmpFileHeaderSize + infoSize)
    fail("file too short for its BMP header");

  BmpHeader header;
  header.PixelOffset = ReadLe32(bytes, 10);
  const std::size_t info = BmpFileHeaderSize;
  long long width = 0, height = 0;
  if (infoSize == BmpOldInfoSize) {
    // The old header's sides are unsigned, so its rows cannot be marked top-down, and Compression
    // keeps its default, Rgb.
    width = ReadLe16(bytes, info + 4);
    height = ReadLe16(bytes, info + 6);
    header.BitsPerPixel = static_cast<int>(ReadLe16(bytes, info + 10));
  } else {
    width = static_cast<std::int32_t>(ReadLe32(bytes, info + 4));
    height = static_cast<std::int32_t>(ReadLe32(bytes, info + 8));
    header.BitsPerPixel = static_cast<int>(ReadLe16(bytes, info + 14));
    header.Compression = ReadLe32(bytes, info + 16);
  }
  // In long long even -2147483648 has a positive counterpart, which the side limit then refuses.
  height = std::llabs(height); // negative: rows stored top-down

  if (width <= 0 || height <= 0)
    fail("picture of " + std::to_string(width) + " x " + std::to_string(height) +
         " pixels has no area");
  if (width > maxSide || height > maxSide)
    fail("picture of " + std::to_string(width) + " x " + std::to_string(height) +
         " pixels is larger than " + std::to_string(maxSide) + " on a side");
  header.Width = static_cast<int>(width);
  header.Height = static_cast<int>(height);
  // The limit itself passes: 1024 x 512 needs exactly 2,097,152 bytes.
  if (header.DecodedBytes() > BmpLimits::MaxDecodedBytes)
    fail("picture of " + std::to_string(width) + " x " + std::to_string(height) + " pixels needs " +
         std::to_string(header.DecodedBytes() >> 10) + " KB once decoded, more than the " +
         std::to_string(BmpLimits::MaxDecodedBytes >> 10) + " KB a picture may take");
  if (!KnownDepth(header.BitsPerPixel))
    fail("unsupported depth of " + std::to_string(header.BitsPerPixel) + " bits per pixel");
  if (header.Compression > BmpCompression::BitFields)
    fail("unsupported BMP compression " + std::to_string(header.Compression));

  if (header.PixelOffset < BmpFileHeaderSize + infoSize || header.PixelOffset >= fileSize)
    fail("pixel data offset " + std::to_string(header.PixelOffset) + " lies outside the file");
  // Run-length coded rows have no fixed size; the decoder stops at the file's end.
  if (header.Compression == BmpCompression::Rgb ||
      header.Compression == BmpCompression::BitFields) {
    // Must agree with the padding in the decoder's DecodeRows: 33 pixels of 1 bit take (33 + 31) /
    // 32 * 4 = 8 bytes.
    std::uintmax_t rowBytes =
        (static_cast<std::uintmax_t>(width) * header.BitsPerPixel + 31) / 32 * 4;
    std::uintmax_t needed = header.PixelOffset + rowBytes * static_cast<std::uintmax_t>(height);
    if (needed > fileSize)
      fail("pixel data runs past the end of the file (" + std::to_string(needed) +
           " bytes needed, " + std::to_string(fileSize) + " present)");
  }
  return header;
}

BmpFile ReadBmpFile(const std::string &fileName, int maxSide) {
  BmpFile file;
  file.Bytes = ReadWholeFile(fileName, BmpLimits::MaxFileBytes);
  // The whole file is in memory, so its length also serves as the file size.
  file.Header = CheckBmpBytes(fileName, file.Bytes, file.Bytes.size(), maxSide);
  return file;
}

} // namespace kelmo::platform
