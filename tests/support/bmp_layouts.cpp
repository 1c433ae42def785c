/*
 * Builds BMP files in memory from a description of their headers and data, and lists the pictures
 * a decoder is tried on. BuildBmp first puts together the info header, masks and palette, as the
 * file header needs their total length, and then joins everything in file order. A case pairs such
 * a layout with the pixels expected from it or with a word from the reason for refusing it.
 * Nothing is checked while building, so contradictory layouts come out as described.
 */
#include "support/bmp_layouts.h"

namespace kelmo::testing {

namespace {

// Appends the lowest count bytes of value, lowest first: Put(bytes, 0x102030, 3) adds 30 20 10,
// the blue, green, red order of a BMP.
void Put(std::vector<std::uint8_t> &bytes, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i)
    bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A has three different channels, so swapped channels show up wherever A is expected.
constexpr std::uint32_t A = 0x102030, B = 0xFF0000, C = 0x00FF00, D = 0x0000FF;
constexpr std::uint32_t Opaque = 0xFF000000;

std::vector<std::uint32_t> Opaques(std::initializer_list<std::uint32_t> colours) {
  std::vector<std::uint32_t> pixels;
  for (std::uint32_t colour : colours)
    pixels.push_back(Opaque | colour);
  return pixels;
}

} // namespace

std::vector<std::uint8_t> BuildBmp(const BmpLayout &layout) {
  std::vector<std::uint8_t> info;
  Put(info, layout.InfoSize, 4);
  // The 12-byte header has 16-bit sides and ends after the depth: Compression, ColoursUsed and
  // Masks are not written.
  if (layout.InfoSize == 12) {
    Put(info, static_cast<std::uint32_t>(layout.Width), 2);
    Put(info, static_cast<std::uint32_t>(layout.Height), 2);
    Put(info, 1, 2);
    Put(info, static_cast<std::uint32_t>(layout.Bits), 2);
  } else {
    Put(info, static_cast<std::uint32_t>(layout.Width), 4);
    Put(info, static_cast<std::uint32_t>(layout.Height), 4);
    Put(info, 1, 2);
    Put(info, static_cast<std::uint32_t>(layout.Bits), 2);
    Put(info, layout.Compression, 4);
    Put(info, static_cast<std::uint32_t>(layout.Data.size()), 4);
    Put(info, 3780, 4);
    Put(info, 3780, 4);
    Put(info, layout.ColoursUsed, 4);
    Put(info, 0, 4);
    for (std::uint32_t mask : layout.Masks) // after a plain header, or inside a later one
      Put(info, mask, 4);
    // A 108-byte header with three masks stands at 40 + 12 = 52 bytes and gets 56 zeros. After a
    // 40-byte header the masks already pass InfoSize and nothing is added.
    while (info.size() < layout.InfoSize)
      info.push_back(0);
  }
  // Entries take 4 bytes, but 3 after the 12-byte header.
  for (std::uint32_t colour : layout.Palette) {
    Put(info, colour, 3); // blue, green, red
    if (layout.InfoSize != 12)
      info.push_back(0);
  }
  std::vector<std::uint8_t> file{'B', 'M'};
  // Counted from the start of the file: 14 bytes of file header, then the info header, masks and
  // palette. Two colours after a 40-byte header give 14 + 40 + 8 = 62.
  const std::uint32_t offset = 14 + static_cast<std::uint32_t>(info.size());
  Put(file, offset + static_cast<std::uint32_t>(layout.Data.size()), 4);
  Put(file, 0, 4);
  Put(file, offset, 4);
  file.insert(file.end(), info.begin(), info.end());
  file.insert(file.end(), layout.Data.begin(), layout.Data.end());
  return file;
}

// Data is written as stored, so bottom-up cases list the lowest row first. In the first case 0xA0
// starts with the bits 101, the bottom row B, A, B; 0x60 starts with 011, the top row A, B, B. In
// the 16-bit cases a channel is scaled to 255 and cut: 16 of 31 gives 131 (0x83), 32 of 63 gives
// 129 (0x81).
const std::vector<DecodeCase> &DecodeCases() {
  // The run-length 8-bit case reads: 4, 1 is four B; 0, 0 ends the row; 0, 3 takes C, D, C as they
  // stand plus a padding byte; 0, 2, 2, 0 moves two to the right; 2, 3 is two D; 0, 1 ends the
  // picture. Pixels skipped on the way are expected as palette entry 0, here A.
  static const std::vector<DecodeCase> cases = {
      {"1 bit, padded rows bottom-up",
       {.Width = 3,
        .Height = 2,
        .Bits = 1,
        .Palette = {A, B},
        .Data = {0xA0, 0, 0, 0, 0x60, 0, 0, 0}},
       Opaques({A, B, B, B, A, B})},
      {"2 bits",
       {.Width = 3,
        .Height = 2,
        .Bits = 2,
        .Palette = {A, B, C, D},
        .Data = {0xE4, 0, 0, 0, 0x18, 0, 0, 0}},
       Opaques({A, B, C, D, C, B})},
      {"4 bits, three colours used",
       {.Width = 3,
        .Height = 2,
        .Bits = 4,
        .Palette = {A, B, C},
        .ColoursUsed = 3,
        .Data = {0x21, 0x00, 0, 0, 0x01, 0x20, 0, 0}},
       Opaques({A, B, C, C, B, A})},
      {"8 bits top-down",
       {.Width = 3,
        .Height = -2,
        .Bits = 8,
        .Palette = {A, B, C},
        .ColoursUsed = 3,
        .Data = {0, 1, 2, 0, 2, 2, 0, 0}},
       Opaques({A, B, C, C, C, A})},
      {"OS/2 header, three-byte palette",
       {.InfoSize = 12,
        .Width = 2,
        .Height = 1,
        .Bits = 1,
        .Palette = {C, D},
        .Data = {0x40, 0, 0, 0}},
       Opaques({C, D})},
      {"16 bits, 5-5-5 by default",
       {.Width = 2, .Height = 1, .Bits = 16, .Data = {0x00, 0x7C, 0x10, 0x02}},
       Opaques({0xFF0000, 0x008383})},
      {"16 bits, 5-6-5 masks after a plain header",
       {.Width = 2,
        .Height = 1,
        .Bits = 16,
        .Compression = 3,
        .Masks = {0xF800, 0x07E0, 0x001F},
        .Data = {0x00, 0xF8, 0x1F, 0x04}},
       Opaques({0xFF0000, 0x0081FF})},
      {"24 bits",
       {.Width = 2,
        .Height = 2,
        .Bits = 24,
        .Data = {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0}},
       Opaques({0x090807, 0x0C0B0A, 0x030201, 0x060504})},
      {"32 bits, the fourth byte ignored",
       {.Width = 2,
        .Height = 1,
        .Bits = 32,
        .Data = {0x11, 0x22, 0x33, 0x80, 0x44, 0x55, 0x66, 0x00}},
       Opaques({0x332211, 0x665544})},
      {"32 bits, masks inside a version 4 header",
       {.InfoSize = 108,
        .Width = 1,
        .Height = 1,
        .Bits = 32,
        .Compression = 3,
        .Masks = {0x000000FF, 0x0000FF00, 0x00FF0000},
        .Data = {0x11, 0x22, 0x33, 0x44}},
       Opaques({0x112233})},
      {"run-length 8 bits: runs, literals, row ends, a move, the end",
       {.Width = 4,
        .Height = 3,
        .Bits = 8,
        .Compression = 1,
        .Palette = {A, B, C, D},
        .Data = {4, 1, 0, 0, 0, 3, 2, 3, 2, 0, 0, 0, 0, 2, 2, 0, 2, 3, 0, 1}},
       Opaques({A, A, D, D, C, D, C, A, B, B, B, B})},
      {"run-length 4 bits",
       {.Width = 4,
        .Height = 2,
        .Bits = 4,
        .Compression = 2,
        .Palette = {A, B, C},
        .ColoursUsed = 3,
        .Data = {4, 0x12, 0, 0, 0, 3, 0x20, 0x10, 0, 1}},
       Opaques({C, A, B, A, B, C, B, C})},
      {"run-length data without its end",
       {.Width = 2,
        .Height = 2,
        .Bits = 8,
        .Compression = 1,
        .Palette = {A, B},
        .ColoursUsed = 2,
        .Data = {2, 1, 0, 0}},
       {},
       "end mark"},
      {"run-length rows all ended, but no end mark",
       {.Width = 1,
        .Height = 2,
        .Bits = 8,
        .Compression = 1,
        .Palette = {A, B},
        .ColoursUsed = 2,
        .Data = {1, 1, 0, 0, 0, 0}},
       {},
       "end mark"},
      {"runs past the row's end are dropped",
       {.Width = 2,
        .Height = 1,
        .Bits = 8,
        .Compression = 1,
        .Palette = {A, B},
        .ColoursUsed = 2,
        .Data = {200, 1, 0, 1}},
       Opaques({B, B})},
      {"pixel beyond the palette",
       {.Width = 2,
        .Height = 1,
        .Bits = 8,
        .Palette = {A, B},
        .ColoursUsed = 2,
        .Data = {1, 5, 0, 0}},
       {},
       "palette"},
      {"more colours than the depth allows",
       {.Width = 1,
        .Height = 1,
        .Bits = 1,
        .Palette = {A, B},
        .ColoursUsed = 3,
        .Data = {0, 0, 0, 0}},
       {},
       "colours"},
      {"run-length 8 bits on 4-bit pixels",
       {.Width = 2,
        .Height = 1,
        .Bits = 4,
        .Compression = 1,
        .Palette = {A, B},
        .Data = {2, 1, 0, 1}},
       {},
       "run-length"},
      {"run-length stored top-down",
       {.Width = 2,
        .Height = -1,
        .Bits = 8,
        .Compression = 1,
        .Palette = {A, B},
        .Data = {2, 1, 0, 1}},
       {},
       "top-down"},
      {"bit-field masks on 24-bit pixels",
       {.Width = 1,
        .Height = 1,
        .Bits = 24,
        .Compression = 3,
        .Masks = {0xFF0000, 0xFF00, 0xFF},
        .Data = {1, 2, 3, 0}},
       {},
       "bit-field"},
  };
  return cases;
}

} // namespace kelmo::testing
