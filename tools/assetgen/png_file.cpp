#include "png_file.h"

#include "byte_writer.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>

#include <zlib.h>

namespace kelmo::assetgen {

namespace {
std::uint32_t Crc32(const std::vector<std::uint8_t> &bytes) {
  static const std::array<std::uint32_t, 256> Table = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k)
        c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[n] = c;
    }
    return table;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::uint8_t byte : bytes)
    crc = Table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

// A chunk: length, then type and data, which the CRC covers.
void Chunk(ByteWriter &out, const char *type, const std::vector<std::uint8_t> &data) {
  ByteWriter body;
  body.Text(type);
  body.Append(data);
  out.U32BE(static_cast<std::uint32_t>(data.size()));
  out.Append(body.Bytes);
  out.U32BE(Crc32(body.Bytes));
}

// The Paeth predictor: of the pixels to the left, above and above left, the
// one nearest to left + above - above left.
std::uint8_t Paeth(int left, int above, int aboveLeft) {
  int estimate = left + above - aboveLeft;
  int toLeft = std::abs(estimate - left), toAbove = std::abs(estimate - above),
      toAboveLeft = std::abs(estimate - aboveLeft);
  if (toLeft <= toAbove && toLeft <= toAboveLeft)
    return static_cast<std::uint8_t>(left);
  return static_cast<std::uint8_t>(toAbove <= toAboveLeft ? above : aboveLeft);
}

// The rows, each as the difference to its Paeth prediction (filter type 4):
// a shaded ball's smooth gradients become runs of small numbers.
std::vector<std::uint8_t> FilteredRows(const art::Image &image) {
  const std::size_t stride = static_cast<std::size_t>(image.Width) * 4;
  std::vector<std::uint8_t> previous(stride, 0), row(stride);
  std::vector<std::uint8_t> raw;
  raw.reserve(static_cast<std::size_t>(image.Height) * (stride + 1));
  for (int y = 0; y < image.Height; ++y) {
    for (int x = 0; x < image.Width; ++x) {
      std::uint32_t pixel = image.At(x, y);
      std::uint8_t *rgba = &row[static_cast<std::size_t>(x) * 4];
      rgba[0] = (pixel >> 16) & 0xFF;
      rgba[1] = (pixel >> 8) & 0xFF;
      rgba[2] = pixel & 0xFF;
      rgba[3] = pixel >> 24;
    }
    raw.push_back(4);
    for (std::size_t i = 0; i < stride; ++i) {
      int left = i >= 4 ? row[i - 4] : 0, aboveLeft = i >= 4 ? previous[i - 4] : 0;
      raw.push_back(static_cast<std::uint8_t>(row[i] - Paeth(left, previous[i], aboveLeft)));
    }
    previous.swap(row);
  }
  return raw;
}

// The filtered rows as a zlib stream, compressed as hard as zlib can.
std::vector<std::uint8_t> Compressed(const std::vector<std::uint8_t> &raw) {
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> out(size);
  if (compress2(out.data(), &size, raw.data(), static_cast<uLong>(raw.size()),
                Z_BEST_COMPRESSION) != Z_OK)
    throw std::runtime_error("cannot compress a PNG picture");
  out.resize(size);
  return out;
}
} // namespace

std::vector<std::uint8_t> PngBytes(const art::Image &image) {
  ByteWriter header;
  header.U32BE(image.Width);
  header.U32BE(image.Height);
  header.U8(8); // bits per channel
  header.U8(6); // RGBA
  header.U8(0); // deflate
  header.U8(0); // adaptive filtering
  header.U8(0); // no interlace

  ByteWriter out;
  constexpr std::uint8_t Signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  for (std::uint8_t byte : Signature)
    out.U8(byte);
  Chunk(out, "IHDR", header.Bytes);
  Chunk(out, "IDAT", Compressed(FilteredRows(image)));
  Chunk(out, "IEND", {});
  return out.Bytes;
}

void WritePng(const std::string &path, const art::Image &image) {
  ByteWriter out;
  out.Bytes = PngBytes(image);
  out.SaveTo(path);
}

} // namespace kelmo::assetgen
