#include "platform/bitmap.h"
#include "platform/bmp_decoder.h"
#include "platform/bmp_header.h"
#include "platform/platform_error.h"
#include "support/media_files.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace kelmo::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Pixels = std::vector<std::uint32_t>;

// The headers and data of a BMP file, put together by Build.
struct BmpLayout {
  std::uint32_t InfoSize = 40;
  std::int32_t Width = 0;
  std::int32_t Height = 0; // negative: rows top-down
  int Bits = 24;
  std::uint32_t Compression = 0;
  std::vector<std::uint32_t> Palette = {}; // 0xRRGGBB
  std::uint32_t ColoursUsed = 0;
  std::vector<std::uint32_t> Masks = {}; // red, green, blue
  Bytes Data = {};                       // pixel data as stored, rows padded
};

void Put(Bytes &bytes, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i)
    bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

Bytes Build(const BmpLayout &layout) {
  Bytes info;
  Put(info, layout.InfoSize, 4);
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
    while (info.size() < layout.InfoSize)
      info.push_back(0);
  }
  for (std::uint32_t colour : layout.Palette) {
    Put(info, colour, 3); // blue, green, red
    if (layout.InfoSize != 12)
      info.push_back(0);
  }
  Bytes file{'B', 'M'};
  const std::uint32_t offset = 14 + static_cast<std::uint32_t>(info.size());
  Put(file, offset + static_cast<std::uint32_t>(layout.Data.size()), 4);
  Put(file, 0, 4);
  Put(file, offset, 4);
  file.insert(file.end(), info.begin(), info.end());
  file.insert(file.end(), layout.Data.begin(), layout.Data.end());
  return file;
}

constexpr std::uint32_t A = 0x102030, B = 0xFF0000, C = 0x00FF00, D = 0x0000FF;
constexpr std::uint32_t Opaque = 0xFF000000;

Pixels Opaques(std::initializer_list<std::uint32_t> colours) {
  Pixels pixels;
  for (std::uint32_t colour : colours)
    pixels.push_back(Opaque | colour);
  return pixels;
}

struct DecodeCase {
  const char *Name;
  BmpLayout Layout;
  Pixels Expected; // top row first; empty: the file is refused
  const char *Error = "";
};

const DecodeCase DecodeCases[] = {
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

class BmpDecoderTest : public ::testing::Test {
protected:
  // Writes the bytes to a file and checks its headers as a loader does.
  platform::BmpHeader Header(const Bytes &bytes) {
    WriteBytes(File, std::string(bytes.begin(), bytes.end()));
    return platform::CheckBmpHeader(File, platform::Bitmap::MaxSide);
  }

  TempDir Dir;
  std::string File = Dir.File("picture.bmp");
};

TEST_F(BmpDecoderTest, DecodesEveryLayoutOrNamesWhatIsWrong) {
  for (const DecodeCase &test : DecodeCases) {
    SCOPED_TRACE(test.Name);
    Bytes bytes = Build(test.Layout);
    platform::BmpHeader header = Header(bytes);
    if (test.Expected.empty()) {
      try {
        platform::DecodeBmp(File, header, bytes);
        ADD_FAILURE() << "decoded a bad file";
      } catch (const platform::PlatformError &error) {
        EXPECT_EQ(error.File, File);
        EXPECT_NE(error.Reason.find(test.Error), std::string::npos) << error.Reason;
      }
      continue;
    }
    platform::DecodedPicture picture = platform::DecodeBmp(File, header, bytes);
    EXPECT_EQ(picture.Width, test.Layout.Width);
    EXPECT_EQ(picture.Height, std::abs(test.Layout.Height));
    EXPECT_EQ(picture.Pixels, test.Expected);
  }
}

// On Windows, Bitmap::LoadFromFile is the system's own LoadImage, which
// reads no 2-bit pictures and widens 5-bit channels its own way; the
// comparison is with SDL's loader on the Linux desktop.
#ifndef _WIN32
// The desktop's pictures come through SDL: the shared decoder must show the
// same pixels, for the game's own pictures and for every layout SDL reads.
TEST_F(BmpDecoderTest, AgreesWithTheDesktopLoader) {
  std::vector<std::pair<std::string, Bytes>> files;
  for (const auto &entry : std::filesystem::directory_iterator(KELMO_GAME_DIR))
    if (entry.path().extension() == ".bmp") {
      std::string bytes = ReadBytes(entry.path().string());
      files.emplace_back(entry.path().filename().string(), Bytes(bytes.begin(), bytes.end()));
    }
  ASSERT_EQ(files.size(), 16u);
  for (const DecodeCase &test : DecodeCases)
    if (!test.Expected.empty())
      files.emplace_back(test.Name, Build(test.Layout));

  for (const auto &[name, bytes] : files) {
    SCOPED_TRACE(name);
    platform::BmpHeader header = Header(bytes);
    platform::DecodedPicture picture = platform::DecodeBmp(File, header, bytes);
    platform::Bitmap desktop;
    try {
      desktop.LoadFromFile(File);
    } catch (const platform::PlatformError &error) {
      ADD_FAILURE() << "the desktop refuses it: " << error.what();
      continue;
    }
    ASSERT_EQ(picture.Width, desktop.GetWidth());
    ASSERT_EQ(picture.Height, desktop.GetHeight());
    for (int y = 0; y < picture.Height; ++y)
      for (int x = 0; x < picture.Width; ++x)
        ASSERT_EQ(picture.Pixels[static_cast<std::size_t>(y) * picture.Width + x],
                  desktop.Pixel(x, y))
            << "at " << x << ", " << y;
  }
}
#endif

// Hostile files: whatever the bytes after checked headers hold, and wherever
// they end, the decoder gives a whole picture or an error, and never reads
// outside the bytes (the sanitizers watch).
TEST_F(BmpDecoderTest, SurvivesCutAndDamagedFiles) {
  std::mt19937 random(20261214);
  for (const DecodeCase &test : DecodeCases) {
    SCOPED_TRACE(test.Name);
    const Bytes whole = Build(test.Layout);
    const platform::BmpHeader header = Header(whole);
    auto decode = [&](const Bytes &bytes) {
      try {
        platform::DecodedPicture picture = platform::DecodeBmp(File, header, bytes);
        EXPECT_EQ(picture.Pixels.size(), static_cast<std::size_t>(header.Width) * header.Height);
      } catch (const platform::PlatformError &) {
      }
    };
    for (std::size_t length = 0; length < whole.size(); ++length)
      decode(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)));
    for (int round = 0; round < 500; ++round) {
      Bytes damaged = whole;
      for (int change = 0; change < 3; ++change)
        damaged[14 + random() % (damaged.size() - 14)] = static_cast<std::uint8_t>(random());
      decode(damaged);
    }
  }
}

TEST(BmpBytesToRead, CoversThePixelRowsOfEveryDepth) {
  for (int bits : {1, 4, 8, 16, 24, 32}) {
    platform::BmpHeader header{
        .Width = 737, .Height = 3, .BitsPerPixel = bits, .PixelOffset = 1078};
    std::uint64_t rowBytes = (737ull * bits + 31) / 32 * 4;
    EXPECT_GE(platform::BmpBytesToRead(header), header.PixelOffset + rowBytes * 3) << bits;
  }
  platform::BmpHeader largest{.Width = platform::Bitmap::MaxSide,
                              .Height = platform::Bitmap::MaxSide,
                              .BitsPerPixel = 32,
                              .PixelOffset = 138};
  EXPECT_LT(platform::BmpBytesToRead(largest), 80ull << 20); // what the page's loader keeps
}

} // namespace
} // namespace kelmo::testing
