/*
 * Samples alpha and colour from the icon's pixels, packed as 0xAARRGGBB, instead of comparing the
 * icon with a stored picture.
 */
#include "art/window_icon.h"

#include <gtest/gtest.h>

namespace kelmo::testing {
namespace {

TEST(WindowIcon, IsARedBallOnATransparentGround) {
  platform::Bitmap icon = art::WindowIcon();
  ASSERT_EQ(icon.GetWidth(), 32);
  ASSERT_EQ(icon.GetHeight(), 32);
  for (auto [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}, {2, 2}})
    EXPECT_EQ(icon.Pixel(x, y) >> 24, 0u) << x << "," << y;
  int soft = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      std::uint32_t alpha = icon.Pixel(x, y) >> 24;
      // Only partly transparent pixels count; a disc with a hard edge would leave the sum at 0.
      soft += alpha > 0 && alpha < 255;
    }
  EXPECT_GT(soft, 20) << "the rim should be anti-aliased";
  std::uint32_t middle = icon.Pixel(18, 20);
  EXPECT_EQ(middle >> 24, 0xFFu);
  EXPECT_GT((middle >> 16) & 0xFF, 2 * ((middle >> 8) & 0xFF)) << "a red ball";
}

} // namespace
} // namespace kelmo::testing
