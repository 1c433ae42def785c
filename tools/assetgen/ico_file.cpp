#include "ico_file.h"

#include "byte_writer.h"
#include "platform/media/bmp_header.h"
#include "png_file.h"

#include <stdexcept>

namespace kelmo::assetgen {

namespace {
using platform::BmpCompression;
using platform::BmpPlainInfoSize;

constexpr std::uint32_t DirectoryEntryBytes = 16;
// The largest side a plain picture takes; the 256-pixel one is a PNG.
constexpr int LargestPlainSide = 255, PngSide = 256;

// The colour rows and the mask rows of one picture, each row padded to four bytes.
std::uint32_t MaskRowBytes(int width) {
  return (static_cast<std::uint32_t>(width) + 31) / 32 * 4;
}

void WritePicture(ByteWriter &out, const art::Image &image) {
  out.U32LE(BmpPlainInfoSize);
  out.U32LE(image.Width);
  out.U32LE(image.Height * 2); // the colours and the mask, one above the other
  out.U16LE(1);
  out.U16LE(32);
  out.U32LE(BmpCompression::Rgb);
  out.U32LE(0);
  out.U32LE(0);
  out.U32LE(0);
  out.U32LE(0);
  out.U32LE(0);
  for (int y = image.Height - 1; y >= 0; --y) // bottom row first
    for (int x = 0; x < image.Width; ++x) {
      std::uint32_t pixel = image.At(x, y);
      out.U8(pixel & 0xFF);
      out.U8(pixel >> 8 & 0xFF);
      out.U8(pixel >> 16 & 0xFF);
      out.U8(pixel >> 24 & 0xFF);
    }
  // The mask: a set bit shows the desktop through a fully transparent pixel.
  for (int y = image.Height - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(MaskRowBytes(image.Width), 0);
    for (int x = 0; x < image.Width; ++x)
      if ((image.At(x, y) >> 24) == 0)
        row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    out.Append(row);
  }
}
} // namespace

void WriteIco(const std::string &path, const std::vector<art::Image> &images) {
  std::vector<std::vector<std::uint8_t>> pictures;
  for (const art::Image &image : images) {
    if (image.Width != image.Height || image.Width < 1 || image.Width > PngSide)
      throw std::runtime_error(path + ": icon pictures must be square, 1 to 256 pixels");
    if (image.Width > LargestPlainSide) {
      pictures.push_back(PngBytes(image));
    } else {
      ByteWriter picture;
      WritePicture(picture, image);
      pictures.push_back(picture.Bytes);
    }
  }
  ByteWriter out;
  out.U16LE(0);
  out.U16LE(1); // an icon, not a cursor
  out.U16LE(static_cast<std::uint16_t>(images.size()));
  std::uint32_t offset = 6 + DirectoryEntryBytes * static_cast<std::uint32_t>(images.size());
  for (std::size_t k = 0; k < images.size(); ++k) {
    // A side of 256 is written as 0.
    out.U8(static_cast<std::uint8_t>(images[k].Width & 0xFF));
    out.U8(static_cast<std::uint8_t>(images[k].Height & 0xFF));
    out.U8(0); // no palette
    out.U8(0);
    out.U16LE(1);  // planes
    out.U16LE(32); // bits per pixel
    const auto bytes = static_cast<std::uint32_t>(pictures[k].size());
    out.U32LE(bytes);
    out.U32LE(offset);
    offset += bytes;
  }
  for (const std::vector<std::uint8_t> &picture : pictures)
    out.Append(picture);
  out.SaveTo(path);
}

} // namespace kelmo::assetgen
