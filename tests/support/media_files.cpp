#include "support/media_files.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace kelmo::testing {

namespace {
void Put16(std::string &bytes, unsigned value) {
  bytes += static_cast<char>(value & 0xFF);
  bytes += static_cast<char>(value >> 8 & 0xFF);
}
void Put32(std::string &bytes, unsigned value) {
  Put16(bytes, value & 0xFFFF);
  Put16(bytes, value >> 16);
}

// The file header and a 40-byte information header; rows follow the palette.
std::string BmpHeaders(int width, int height, int bits, unsigned paletteColours,
                       unsigned imageBytes) {
  const unsigned offset = 14 + 40 + 4 * paletteColours;
  std::string bytes = "BM";
  Put32(bytes, offset + imageBytes);
  Put32(bytes, 0);
  Put32(bytes, offset);
  Put32(bytes, 40);
  Put32(bytes, static_cast<unsigned>(width));
  Put32(bytes, static_cast<unsigned>(height)); // positive: bottom row first
  Put16(bytes, 1);
  Put16(bytes, static_cast<unsigned>(bits));
  Put32(bytes, 0); // no compression
  Put32(bytes, imageBytes);
  Put32(bytes, 3780); // 96 pixels per inch
  Put32(bytes, 3780);
  Put32(bytes, paletteColours);
  Put32(bytes, 0);
  return bytes;
}

unsigned RowBytes(int width, int bits) {
  return (static_cast<unsigned>(width) * static_cast<unsigned>(bits) + 31) / 32 * 4;
}
} // namespace

void WriteBmp(const std::string &fileName, int width, int height,
              const std::vector<std::uint32_t> &pixels) {
  const unsigned rowBytes = RowBytes(width, 24);
  std::string bytes = BmpHeaders(width, height, 24, 0, rowBytes * static_cast<unsigned>(height));
  for (int y = height - 1; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < width; ++x) {
      std::uint32_t colour = pixels[static_cast<std::size_t>(y) * width + x];
      row += static_cast<char>(colour & 0xFF);
      row += static_cast<char>(colour >> 8 & 0xFF);
      row += static_cast<char>(colour >> 16 & 0xFF);
    }
    row.resize(rowBytes, '\0');
    bytes += row;
  }
  WriteBytes(fileName, bytes);
}

void WritePalettedBmp(const std::string &fileName, int width, int height,
                      const std::vector<std::uint8_t> &indices,
                      const std::vector<std::uint32_t> &palette) {
  const unsigned rowBytes = RowBytes(width, 8);
  std::string bytes = BmpHeaders(width, height, 8, static_cast<unsigned>(palette.size()),
                                 rowBytes * static_cast<unsigned>(height));
  for (std::uint32_t colour : palette) {
    bytes += static_cast<char>(colour & 0xFF);
    bytes += static_cast<char>(colour >> 8 & 0xFF);
    bytes += static_cast<char>(colour >> 16 & 0xFF);
    bytes += '\0';
  }
  for (int y = height - 1; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < width; ++x)
      row += static_cast<char>(indices[static_cast<std::size_t>(y) * width + x]);
    row.resize(rowBytes, '\0');
    bytes += row;
  }
  WriteBytes(fileName, bytes);
}

void WriteWav(const std::string &fileName, double seconds) {
  const unsigned rate = 22050, samples = static_cast<unsigned>(rate * seconds);
  std::string data;
  for (unsigned i = 0; i < samples; ++i)
    Put16(data, static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.1))));
  std::string wav = "RIFF";
  Put32(wav, 36 + static_cast<unsigned>(data.size()));
  wav += "WAVEfmt ";
  Put32(wav, 16);
  Put16(wav, 1); // PCM
  Put16(wav, 1); // mono
  Put32(wav, rate);
  Put32(wav, rate * 2);
  Put16(wav, 2);
  Put16(wav, 16);
  wav += "data";
  Put32(wav, static_cast<unsigned>(data.size()));
  WriteBytes(fileName, wav + data);
}

void WriteBytes(const std::string &fileName, const std::string &bytes) {
  std::ofstream file(fileName, std::ios::binary);
  file << bytes;
  if (!file)
    throw std::runtime_error("cannot write " + fileName);
}

std::string ReadBytes(const std::string &fileName) {
  std::ifstream file(fileName, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

} // namespace kelmo::testing
