#include "png_file.h"

#include "byte_writer.h"

#include <algorithm>
#include <array>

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

std::uint32_t Adler32(const std::vector<std::uint8_t> &bytes) {
  constexpr std::uint32_t Modulus = 65521;
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : bytes) {
    a = (a + byte) % Modulus;
    b = (b + a) % Modulus;
  }
  return b << 16 | a;
}

// A chunk: length, then type and data, which the CRC covers.
void Chunk(ByteWriter &out, const char *type, const std::vector<std::uint8_t> &data) {
  ByteWriter body;
  body.Text(type);
  body.Append(data);
  out.U32BE(static_cast<std::uint32_t>(data.size()));
  out.Append(body.Data());
  out.U32BE(Crc32(body.Data()));
}

// A zlib stream of stored deflate blocks, each at most 65535 bytes.
std::vector<std::uint8_t> StoredZlib(const std::vector<std::uint8_t> &raw) {
  constexpr std::size_t MaxBlock = 65535;
  ByteWriter out;
  out.U8(0x78); // deflate, 32 KiB window
  out.U8(0x01); // check bits: 0x7801 is a multiple of 31
  std::size_t offset = 0;
  do {
    std::size_t size = std::min(MaxBlock, raw.size() - offset);
    bool last = offset + size == raw.size();
    out.U8(last ? 1 : 0);
    out.U16LE(static_cast<std::uint16_t>(size));
    out.U16LE(static_cast<std::uint16_t>(~size));
    for (std::size_t i = 0; i < size; ++i)
      out.U8(raw[offset + i]);
    offset += size;
  } while (offset < raw.size());
  out.U32BE(Adler32(raw));
  return out.Data();
}
} // namespace

void WritePng(const std::string &path, const art::Image &image) {
  ByteWriter header;
  header.U32BE(image.Width);
  header.U32BE(image.Height);
  header.U8(8); // bits per channel
  header.U8(6); // RGBA
  header.U8(0); // deflate
  header.U8(0); // adaptive filtering
  header.U8(0); // no interlace

  std::vector<std::uint8_t> raw;
  raw.reserve(static_cast<std::size_t>(image.Height) * (image.Width * 4 + 1));
  for (int y = 0; y < image.Height; ++y) {
    raw.push_back(0); // filter: none
    for (int x = 0; x < image.Width; ++x) {
      std::uint32_t pixel = image.At(x, y);
      raw.push_back((pixel >> 16) & 0xFF);
      raw.push_back((pixel >> 8) & 0xFF);
      raw.push_back(pixel & 0xFF);
      raw.push_back(pixel >> 24);
    }
  }

  ByteWriter out;
  constexpr std::uint8_t Signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  for (std::uint8_t byte : Signature)
    out.U8(byte);
  Chunk(out, "IHDR", header.Data());
  Chunk(out, "IDAT", StoredZlib(raw));
  Chunk(out, "IEND", {});
  out.SaveTo(path);
}

} // namespace kelmo::assetgen
