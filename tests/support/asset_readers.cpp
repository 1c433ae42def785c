/*
 * Reads whole files into memory and takes pictures and sounds out of the raw bytes. ReadBmp and
 * ReadWav both start from ReadBytes, fetch header fields through the little-endian helpers and
 * pass their expectations to Require, which throws with the file's name. Sizes are checked before
 * the pixels or samples they cover are read.
 */
#include "support/asset_readers.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace kelmo::testing {

namespace {
// The shift binds tighter than the |. Reading past the end throws std::out_of_range from at(), not
// Require's error, so the readers below check sizes first.
std::uint16_t LittleEndian16(const std::vector<std::uint8_t> &bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes.at(at) | bytes.at(at + 1) << 8);
}

void Require(bool condition, const std::filesystem::path &path, const std::string &what) {
  if (!condition)
    throw std::runtime_error(path.filename().string() + ": " + what);
}
} // namespace

std::uint32_t LittleEndian32(const std::vector<std::uint8_t> &bytes, std::size_t at) {
  // Widened before the shift: a high half of 0x8000 or more would overflow the int it is promoted
  // to.
  return LittleEndian16(bytes, at) | static_cast<std::uint32_t>(LittleEndian16(bytes, at + 2))
                                         << 16;
}

std::uint32_t BigEndian32(const std::vector<std::uint8_t> &bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes.at(at)) << 24 | bytes.at(at + 1) << 16 |
         bytes.at(at + 2) << 8 | bytes.at(at + 3);
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path &path) {
  std::ifstream file(path, std::ios::binary);
  Require(file.good(), path, "cannot be opened");
  // Where char is signed, a char of -1 becomes the byte 255 here. An empty file gives an empty
  // vector.
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

Picture ReadBmp(const std::filesystem::path &path) {
  std::vector<std::uint8_t> bytes = ReadBytes(path);
  Require(bytes.size() >= 54 && bytes[0] == 'B' && bytes[1] == 'M', path, "not a BMP");
  Require(LittleEndian32(bytes, 2) == bytes.size(), path, "size field disagrees with the file");
  Require(LittleEndian32(bytes, 10) == 54, path, "pixels do not follow the 54-byte header");
  Require(LittleEndian32(bytes, 14) == 40, path, "not the common info header");
  auto width = static_cast<std::int32_t>(LittleEndian32(bytes, 18));
  auto height = static_cast<std::int32_t>(LittleEndian32(bytes, 22));
  Require(width > 0 && width <= 4096 && height > 0 && height <= 4096, path,
          "not a bottom-up picture of sensible size");
  Require(LittleEndian16(bytes, 26) == 1 && LittleEndian16(bytes, 28) == 24, path,
          "not 24 bits per pixel");
  Require(LittleEndian32(bytes, 30) == 0, path, "compressed");
  // Rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes, and (15 + 3) / 4 * 4 gives
  // 16.
  std::size_t rowBytes = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  Require(bytes.size() >= 54 + rowBytes * height, path, "pixel data cut short");

  Picture picture{width, height, {}};
  picture.Pixels.resize(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    // The file's last row is the top one: with height 3, y = 0 reads stored row 2.
    std::size_t row = 54 + rowBytes * (height - 1 - y);
    for (int x = 0; x < width; ++x) {
      std::size_t at = row + 3 * x;
      picture.Pixels[static_cast<std::size_t>(y) * width + x] =
          bytes[at + 2] << 16 | bytes[at + 1] << 8 | bytes[at];
    }
  }
  return picture;
}

Wave ReadWav(const std::filesystem::path &path) {
  std::vector<std::uint8_t> bytes = ReadBytes(path);
  Require(bytes.size() >= 12 && std::equal(bytes.begin(), bytes.begin() + 4, "RIFF") &&
              std::equal(bytes.begin() + 8, bytes.begin() + 12, "WAVE"),
          path, "not a RIFF WAVE file");
  // The RIFF size leaves out the 8 bytes of the tag and the size itself.
  Require(LittleEndian32(bytes, 4) + 8 == bytes.size(), path, "RIFF size disagrees with the file");
  Wave wave;
  bool haveFormat = false, haveData = false;
  // Walks the chunks; unknown ones are stepped over, and fewer than 8 bytes left at the end are
  // ignored.
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    std::string id(bytes.begin() + at, bytes.begin() + at + 4);
    std::size_t size = LittleEndian32(bytes, at + 4);
    std::size_t body = at + 8;
    Require(body + size <= bytes.size(), path, "chunk " + id + " runs past the end");
    if (id == "fmt ") {
      Require(size >= 16 && LittleEndian16(bytes, body) == 1, path, "not PCM");
      Require(LittleEndian16(bytes, body + 2) == 1, path, "not mono");
      wave.SampleRate = static_cast<int>(LittleEndian32(bytes, body + 4));
      Require(LittleEndian16(bytes, body + 14) == 16, path, "not 16 bits per sample");
      Require(LittleEndian16(bytes, body + 12) == 2 &&
                  LittleEndian32(bytes, body + 8) == 2u * wave.SampleRate,
              path, "block size or byte rate wrong for 16-bit mono");
      haveFormat = true;
    } else if (id == "data") {
      Require(haveFormat, path, "data before the format");
      for (std::size_t i = 0; i + 1 < size; i += 2)
        wave.Samples.push_back(static_cast<std::int16_t>(LittleEndian16(bytes, body + i)));
      haveData = true;
    }
    // Chunks start at even offsets: a body of 5 bytes is followed by one padding byte that its
    // size does not count.
    at = body + size + (size & 1);
  }
  Require(haveFormat && haveData, path, "format or data chunk missing");
  return wave;
}

} // namespace kelmo::testing
