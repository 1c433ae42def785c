#include "platform/drawing/pixel_scaling.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace kelmo::platform {
namespace {

// A 3 x 2 picture of distinct pixels, scaled into a target with a wider
// stride: every target pixel holds the source pixel it lies over, and the
// columns past the scaled picture are left alone.
TEST(ScalePixelsUp, MakesEachPixelASharpBlock) {
  const std::vector<std::uint32_t> source{0xFF000001, 0xFF000002, 0xFF000003,
                                          0xFF000004, 0xFF000005, 0xFF000006};
  constexpr int width = 3, height = 2;
  for (int scale : {1, 2, 3}) {
    const std::size_t stride = width * scale + 2;
    constexpr std::uint32_t untouched = 0xDEADBEEF;
    std::vector<std::uint32_t> target(stride * height * scale, untouched);
    ScalePixelsUp(source.data(), width, height, scale, target.data(), stride);
    for (std::size_t y = 0; y < static_cast<std::size_t>(height * scale); ++y)
      for (std::size_t x = 0; x < stride; ++x) {
        const std::uint32_t expected = x < static_cast<std::size_t>(width * scale)
                                           ? source[(y / scale) * width + x / scale]
                                           : untouched;
        ASSERT_EQ(target[y * stride + x], expected)
            << "scale " << scale << " at (" << x << ", " << y << ")";
      }
  }
}

} // namespace
} // namespace kelmo::platform
