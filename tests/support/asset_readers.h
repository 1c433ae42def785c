#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace kelmo::testing {

// Plain readers for the generated files, independent of the game's own
// loaders, so that a fault in either shows up. Each throws std::runtime_error
// saying what is wrong with a file that is not what the game expects.

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path &path);

// A picture as 0xRRGGBB pixels, top row first.
struct Picture {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Pixels;
  std::uint32_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
};

// Accepts only an uncompressed 24-bit bottom-up BMP with the 54-byte header.
Picture ReadBmp(const std::filesystem::path &path);

// 16-bit PCM mono samples and their rate.
struct Wave {
  int SampleRate = 0;
  std::vector<std::int16_t> Samples;
  double Seconds() const { return static_cast<double>(Samples.size()) / SampleRate; }
};

// Accepts only a RIFF WAVE file holding 16-bit PCM mono.
Wave ReadWav(const std::filesystem::path &path);

std::uint32_t LittleEndian32(const std::vector<std::uint8_t> &bytes, std::size_t at);
std::uint32_t BigEndian32(const std::vector<std::uint8_t> &bytes, std::size_t at);

} // namespace kelmo::testing
