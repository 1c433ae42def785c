/*
 * Makes the files that picture loaders are tried on, mostly by taking one valid BMP of Pattern()
 * and damaging or rearranging its bytes. BmpCases() holds functions, so a file's bytes are made
 * only when Contents is called with a directory. The offsets patched here are those of the
 * standard BMP headers.
 */
#include "support/bmp_cases.h"

#include "platform/media/bitmap.h"
#include "support/media_files.h"

namespace kelmo::testing {

// Red grows with x and green with y, so no two pixels are equal and a swapped row or column shows.
// The pixel at x = 4, y = 2 is 0x40402A: 4 * 0x10, 2 * 0x20 and 6 * 7.
std::vector<std::uint32_t> Pattern() {
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < PatternHeight; ++y)
    for (int x = 0; x < PatternWidth; ++x)
      pixels.push_back(static_cast<std::uint32_t>(0x10 * x << 16 | 0x20 * y << 8 | (x + y) * 7));
  return pixels;
}

namespace {
std::string ValidBmp(const TempDir &dir) {
  std::string file = dir.File("valid.bmp");
  WriteBmp(file, PatternWidth, PatternHeight, Pattern());
  return ReadBytes(file);
}

// Overwrites four bytes in place, lowest first; the string must reach to at + 3.
void Put32(std::string &bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i)
    bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
}

// A valid picture's headers claiming other dimensions.
std::string WithSize(std::string bytes, std::int32_t width, std::int32_t height) {
  // A negative side is stored in two's complement: -3 as FD FF FF FF.
  Put32(bytes, 18, static_cast<std::uint32_t>(width));
  Put32(bytes, 22, static_cast<std::uint32_t>(height));
  return bytes;
}
} // namespace

const std::vector<BmpCase> &BmpCases() {
  static const std::vector<BmpCase> cases = {
      {"24-bit picture", [](const TempDir &d) { return ValidBmp(d); }, true},
      {"bottom-up rows stored top-down",
       [](const TempDir &d) {
         // Negative height: the same rows, top row first. Flip them by hand.
         std::string bytes = ValidBmp(d);
         // Reads only the lowest byte of the offset field, enough for an offset below 256. A row
         // is 5 * 3 = 15 bytes, padded to 16.
         std::size_t offset = static_cast<unsigned char>(bytes[10]), stride = 16;
         std::string flipped = bytes.substr(0, offset);
         for (int row = PatternHeight - 1; row >= 0; --row)
           flipped += bytes.substr(offset + row * stride, stride);
         return WithSize(flipped, PatternWidth, -PatternHeight);
       },
       true},
      {"missing file", [](const TempDir &) { return std::nullopt; }, false},
      {"empty file", [](const TempDir &) { return std::string(); }, false},
      {"text file", [](const TempDir &) { return std::string("kelmo pictures are BMPs\n"); },
       false},
      {"truncated inside the header", [](const TempDir &d) { return ValidBmp(d).substr(0, 30); },
       false},
      {"truncated pixel rows",
       [](const TempDir &d) {
         std::string bytes = ValidBmp(d);
         return bytes.substr(0, bytes.size() - 10);
       },
       false},
      {"header size absurd",
       [](const TempDir &d) {
         std::string bytes = ValidBmp(d);
         Put32(bytes, 14, 0x7FFFFFF0);
         return bytes;
       },
       false},
      {"pixel offset beyond the file",
       [](const TempDir &d) {
         std::string bytes = ValidBmp(d);
         Put32(bytes, 10, 1u << 30);
         return bytes;
       },
       false},
      {"zero width", [](const TempDir &d) { return WithSize(ValidBmp(d), 0, 3); }, false},
      {"negative width", [](const TempDir &d) { return WithSize(ValidBmp(d), -5, 3); }, false},
      {"huge dimensions", [](const TempDir &d) { return WithSize(ValidBmp(d), 20000, 20000); },
       false},
      {"run-length coded 4096 x 4096 in a kilobyte",
       [](const TempDir &) { return RleBmpBytes(4096, 4096); }, false},
      {"largest side allowed, but no pixels to go with it",
       [](const TempDir &d) {
         // The sides are within the limit, so the refusal has to come from the missing pixels.
         return WithSize(ValidBmp(d), platform::Bitmap::MaxSide, platform::Bitmap::MaxSide);
       },
       false},
  };
  return cases;
}

} // namespace kelmo::testing
