// The shared picture decoder on every layout it reads, on broken data, and
// on cut and damaged files.
#include "platform/errors/platform_error.h"
#include "platform/media/bitmap.h"
#include "platform/media/bmp_decoder.h"
#include "platform/media/bmp_header.h"
#include "support/bmp_layouts.h"

#include <gtest/gtest.h>

#include <random>

namespace kelmo::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

class BmpDecoderTest : public ::testing::Test {
protected:
  // Checks a whole file's headers as the picture loader does.
  platform::BmpHeader Header(const Bytes &bytes) {
    return platform::CheckBmpBytes(File, bytes, bytes.size(), platform::Bitmap::MaxSide);
  }

  const std::string File = "picture.bmp";
};

TEST_F(BmpDecoderTest, DecodesEveryLayoutOrNamesWhatIsWrong) {
  for (const DecodeCase &test : DecodeCases()) {
    SCOPED_TRACE(test.Name);
    Bytes bytes = BuildBmp(test.Layout);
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

// Headers that are wrong, each refused before any pixel is read, with the
// error that says how. Each starts from a good 5 x 3 picture of 24 bits.
TEST_F(BmpDecoderTest, RefusesEachBrokenHeaderSayingWhatIsWrong) {
  const BmpLayout good{.Width = 5, .Height = 3, .Bits = 24, .Data = Bytes(16 * 3)};
  auto with = [&](auto change) {
    BmpLayout layout = good;
    change(layout);
    return BuildBmp(layout);
  };
  auto patched = [&](std::size_t at, std::uint8_t value) {
    Bytes bytes = BuildBmp(good);
    bytes[at] = value;
    return bytes;
  };
  struct Case {
    const char *Name;
    Bytes File;
    const char *Error;
  };
  const Case cases[] = {
      {"\"B\" not followed by \"M\"", patched(1, 'A'), "not a BMP picture"},
      {"no header after the file's", Bytes{'B', 'M', 0, 0, 0, 0},
       "file too short for a BMP header"},
      {"header of 41 bytes", with([](BmpLayout &l) { l.InfoSize = 41; }),
       "unsupported BMP header size 41"},
      {"depth of 7 bits", with([](BmpLayout &l) { l.Bits = 7; }),
       "unsupported depth of 7 bits per pixel"},
      {"compression 4", with([](BmpLayout &l) { l.Compression = 4; }),
       "unsupported BMP compression 4"},
      {"height 0 with a width", with([](BmpLayout &l) { l.Height = 0; }),
       "picture of 5 x 0 pixels has no area"},
      {"pixel offset inside the header", patched(10, 14 + 39),
       "pixel data offset 53 lies outside the file"},
      {"pixel rows cut short", with([](BmpLayout &l) { l.Data.resize(47); }),
       "pixel data runs past the end of the file"},
  };
  EXPECT_EQ(Header(BuildBmp(good)).Width, 5) << "the picture they all start from is good";
  for (const Case &test : cases) {
    SCOPED_TRACE(test.Name);
    try {
      Header(test.File);
      ADD_FAILURE() << "taken";
    } catch (const platform::PlatformError &error) {
      EXPECT_EQ(error.File, File);
      EXPECT_NE(error.Reason.find(test.Error), std::string::npos) << error.Reason;
    }
  }
}

// A channel whose bit-field mask is 0 is no channel: it reads as 0 and is
// never divided by. (SDL refuses such a picture, so it is no row of the
// layouts SDL is compared on.)
TEST_F(BmpDecoderTest, AChannelWithAMaskOfZeroReadsAsZero) {
  const Bytes bytes = BuildBmp({.Width = 2,
                                .Height = 1,
                                .Bits = 16,
                                .Compression = 3,
                                .Masks = {0xF800, 0, 0x001F},
                                .Data = {0xFF, 0xFF, 0x1F, 0x00}});
  const platform::DecodedPicture picture = platform::DecodeBmp(File, Header(bytes), bytes);
  EXPECT_EQ(picture.Pixels, (std::vector<std::uint32_t>{0xFFFF00FF, 0xFF0000FF}));
}

// Hostile files: whatever the bytes after checked headers hold, and wherever
// they end, the decoder gives a whole picture or an error, and never reads
// outside the bytes (the sanitizers watch).
TEST_F(BmpDecoderTest, SurvivesCutAndDamagedFiles) {
  std::mt19937 random(20261214);
  for (const DecodeCase &test : DecodeCases()) {
    SCOPED_TRACE(test.Name);
    const Bytes whole = BuildBmp(test.Layout);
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

// Every picture is held decoded, 4 bytes a pixel, for the whole game: its
// headers are refused above 2 MB once decoded, whatever its depth or coding,
// before anything is allocated for its pixels. The file here holds its
// headers alone; the size it claims covers the pixel rows.
TEST_F(BmpDecoderTest, PicturesPastTheMemoryBudgetAreRefusedByTheirHeaders) {
  struct Case {
    int Width, Height, Bits;
    std::uint32_t Compression;
    bool Accepted;
  };
  const Case cases[] = {
      {1024, 512, 32, 0, true},  // exactly 2 MB once decoded
      {737, 586, 24, 0, true},   // the whole window
      {1024, 513, 32, 0, false}, // one row past
      {1025, 512, 8, 1, false},  // run-length coded: a small file, the same pixels
      {4096, 4096, 1, 0, false},
  };
  for (const Case &test : cases) {
    SCOPED_TRACE(std::to_string(test.Width) + " x " + std::to_string(test.Height) + " at " +
                 std::to_string(test.Bits) + " bits");
    BmpLayout layout{.Width = test.Width,
                     .Height = test.Height,
                     .Bits = test.Bits,
                     .Compression = test.Compression};
    if (test.Bits <= 8)
      layout.Palette.assign(std::size_t{1} << test.Bits, 0);
    const Bytes headers = BuildBmp(layout);
    const std::uint64_t rowBytes =
        (static_cast<std::uint64_t>(test.Width) * test.Bits + 31) / 32 * 4;
    const std::uint64_t fileSize =
        headers.size() + rowBytes * static_cast<std::uint64_t>(test.Height);
    try {
      platform::BmpHeader header =
          platform::CheckBmpBytes(File, headers, fileSize, platform::Bitmap::MaxSide);
      EXPECT_TRUE(test.Accepted);
      EXPECT_EQ(header.Width, test.Width);
    } catch (const platform::PlatformError &error) {
      EXPECT_FALSE(test.Accepted) << error.Reason;
      EXPECT_EQ(error.File, File);
      EXPECT_NE(error.Reason.find("once decoded"), std::string::npos) << error.Reason;
    }
  }
}

} // namespace
} // namespace kelmo::testing
