/*
 * Blends an image onto black and builds it in memory as a BMP: header fields first, then padded
 * rows from the bottom up. RowBytes sets both the sizes in the header and the padding after each
 * row, so the two agree. Nothing reaches the disk until SaveTo.
 */
#include "bmp_file.h"

#include "byte_writer.h"
#include "platform/media/bmp_header.h"

namespace kelmo::assetgen {

namespace {
using platform::BmpCompression;
using platform::BmpPlainInfoSize;

constexpr std::uint32_t HeaderSize = platform::BmpFileHeaderSize + BmpPlainInfoSize;
constexpr std::uint32_t PixelsPerMetre = 3780; // 96 dots per inch

// Each row is padded to a multiple of four bytes.
std::uint32_t RowBytes(int width) {
  // Adding 3 before clearing the low two bits rounds up: width 5 needs 15 bytes and takes 16.
  return (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
}

std::uint8_t OverBlack(std::uint32_t pixel, int shift) {
  std::uint32_t alpha = pixel >> 24;
  // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100.
  return static_cast<std::uint8_t>((((pixel >> shift) & 0xFF) * alpha + 127) / 255);
}
} // namespace

void WriteBmp(const std::string &path, const art::Image &image) {
  std::uint32_t imageBytes = RowBytes(image.Width) * image.Height;
  ByteWriter out;
  out.Text("BM");
  out.U32LE(HeaderSize + imageBytes);
  out.U32LE(0);
  out.U32LE(HeaderSize);
  out.U32LE(BmpPlainInfoSize);
  out.U32LE(image.Width);
  out.U32LE(image.Height); // positive: bottom row first
  out.U16LE(1);
  out.U16LE(24);
  out.U32LE(BmpCompression::Rgb);
  out.U32LE(imageBytes);
  out.U32LE(PixelsPerMetre);
  out.U32LE(PixelsPerMetre);
  out.U32LE(0);
  out.U32LE(0);
  for (int y = image.Height - 1; y >= 0; --y) {
    for (int x = 0; x < image.Width; ++x) {
      std::uint32_t pixel = image.At(x, y);
      // Blue, the lowest byte, goes first, as BMP stores it.
      out.U8(OverBlack(pixel, 0));
      out.U8(OverBlack(pixel, 8));
      out.U8(OverBlack(pixel, 16));
    }
    for (std::uint32_t pad = image.Width * 3; pad < RowBytes(image.Width); ++pad)
      out.U8(0);
  }
  out.SaveTo(path);
}

} // namespace kelmo::assetgen
