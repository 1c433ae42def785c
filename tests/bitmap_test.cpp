// The backend's picture loader (Bitmap::LoadFromFile) on good and broken
// files.
#include "platform/errors/platform_error.h"
#include "platform/media/bitmap.h"
#include "support/bmp_cases.h"
#include "support/media_files.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace kelmo::testing {
namespace {

// Loads decides which way each case must end: a good file has to reach the pixel checks, a broken
// one the catch block.
TEST(Bitmap, LoadFromFile) {
  for (const BmpCase &test : BmpCases()) {
    SCOPED_TRACE(test.Name);
    TempDir dir;
    std::string file = dir.File("picture.bmp");
    // A case that returns no contents gets no file written here.
    if (std::optional<std::string> contents = test.Contents(dir))
      WriteBytes(file, *contents);

    platform::Bitmap picture;
    picture.Assign(1, 1, {0xFFABCDEF}); // what a failed load must leave alone
    try {
      picture.LoadFromFile(file);
      // A failed ASSERT leaves the whole test, so later cases don't run; the size checks below
      // also keep Pixel within the picture.
      ASSERT_TRUE(test.Loads) << "a broken file loaded";
      ASSERT_EQ(picture.GetWidth(), PatternWidth);
      ASSERT_EQ(picture.GetHeight(), PatternHeight);
      std::vector<std::uint32_t> expected = Pattern();
      for (int y = 0; y < PatternHeight; ++y)
        for (int x = 0; x < PatternWidth; ++x)
          EXPECT_EQ(picture.Pixel(x, y), 0xFF000000u | expected[y * PatternWidth + x])
              << "at " << x << ", " << y;
    } catch (const platform::PlatformError &error) {
      EXPECT_FALSE(test.Loads) << error.what();
      EXPECT_EQ(error.File, file);
      EXPECT_FALSE(error.Reason.empty());
      // The 1 x 1 picture from before the load must survive with its size and its pixel.
      ASSERT_EQ(picture.GetWidth(), 1);
      EXPECT_EQ(picture.Pixel(0, 0), 0xFFABCDEFu);
    }
  }
}

TEST(Bitmap, PalettedPictureLoadsOpaque) {
  TempDir dir;
  std::string file = dir.File("paletted.bmp");
  // Top row first: pixel (0, 1) is indices[3] = 1, so 0xFF0080FF. The two rows differ, so an
  // upside-down load would fail.
  const std::vector<std::uint8_t> indices = {0, 1, 0, 1, 1, 0};
  WritePalettedBmp(file, 3, 2, indices, {0xFF0000, 0x0080FF});

  platform::Bitmap picture;
  picture.LoadFromFile(file);
  ASSERT_EQ(picture.GetWidth(), 3);
  ASSERT_EQ(picture.GetHeight(), 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x)
      EXPECT_EQ(picture.Pixel(x, y), indices[y * 3 + x] ? 0xFF0080FFu : 0xFFFF0000u);
}

} // namespace
} // namespace kelmo::testing
