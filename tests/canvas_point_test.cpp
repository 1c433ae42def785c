#include "platform/driver/canvas_point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kelmo::platform {
namespace {

// Presses at the centres of canvas pixels 568 and 569 (the sound switch's
// left edge) land on them at every scale the page may show the canvas at.
TEST(CanvasPointAt, PixelCentresLandOnTheirPixelAtEveryScale) {
  for (double scale : {0.52, 1.0, 1.25, 1.5, 1.6, 2.0, 3.0})
    for (int pixel : {0, 568, 569, 736}) {
      double centre = (pixel + 0.5) * scale;
      std::optional<CanvasPoint> point = CanvasPointAt(centre, (300 + 0.5) * scale, scale);
      ASSERT_TRUE(point) << "scale " << scale;
      EXPECT_EQ(*point, (CanvasPoint{pixel, 300})) << "pixel " << pixel << " at scale " << scale;
    }
}

// A pixel's left edge belongs to it, the position just before to its
// neighbour.
TEST(CanvasPointAt, EdgesBelongToThePixelTheyBegin) {
  for (double scale : {1.25, 1.5, 3.0}) {
    double edge = 569 * scale;
    EXPECT_EQ(CanvasPointAt(edge, 0, scale)->X, 569) << scale;
    EXPECT_EQ(CanvasPointAt(std::nextafter(edge, 0.0), 0, scale)->X, 568) << scale;
  }
  EXPECT_EQ(CanvasPointAt(-0.25, -0.25, 1.5), (CanvasPoint{-1, -1}));
}

TEST(CanvasPointAt, RefusesScalesAndPositionsThatAreNoNumbers) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  constexpr double inf = std::numeric_limits<double>::infinity();
  EXPECT_FALSE(CanvasPointAt(10, 10, 0));
  EXPECT_FALSE(CanvasPointAt(10, 10, -1));
  EXPECT_FALSE(CanvasPointAt(10, 10, nan));
  EXPECT_FALSE(CanvasPointAt(10, 10, inf));
  EXPECT_FALSE(CanvasPointAt(nan, 10, 1));
  EXPECT_FALSE(CanvasPointAt(10, inf, 1));
  EXPECT_FALSE(CanvasPointAt(1e300, 10, 1));
  EXPECT_FALSE(CanvasPointAt(10, 10, 1e-300));
}

} // namespace
} // namespace kelmo::platform
