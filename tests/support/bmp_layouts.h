#pragma once

#include <cstdint>
#include <vector>

namespace kelmo::testing {

// The headers and data of a BMP file, put together by BuildBmp.
struct BmpLayout {
  std::uint32_t InfoSize = 40;
  std::int32_t Width = 0;
  std::int32_t Height = 0; // negative: rows top-down
  int Bits = 24;
  std::uint32_t Compression = 0;
  std::vector<std::uint32_t> Palette = {}; // 0xRRGGBB
  std::uint32_t ColoursUsed = 0;
  std::vector<std::uint32_t> Masks = {}; // red, green, blue
  std::vector<std::uint8_t> Data = {};   // pixel data as stored, rows padded
};

std::vector<std::uint8_t> BuildBmp(const BmpLayout &layout);

// A picture of every layout the decoder reads, and of the ways such data can
// be wrong.
struct DecodeCase {
  const char *Name;
  BmpLayout Layout;
  std::vector<std::uint32_t> Expected; // 0xFFRRGGBB, top row first; empty: the file is refused
  const char *Error = "";              // part of the refusal's reason
};
const std::vector<DecodeCase> &DecodeCases();

} // namespace kelmo::testing
