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
