// The shared picture decoder on every layout it reads, on broken data, and
// on cut and damaged files.
#include "platform/driver/platform_error.h"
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

} // namespace
} // namespace kelmo::testing
