/*
 * Counts the drawings Pause makes for a given DelayFactor, both by heartbeats and by the recorded
 * text, which must agree. The count is 1 plus DelayFactor / 1900 rounded up: 1901 gives 1 + 2 = 3,
 * and 6000 gives 1 + 4 = 5.
 */
#include "support/test_form.h"

#include <gtest/gtest.h>

namespace kelmo::testing {
namespace {

TEST(Pause, DrawsOnceMorePerStarted1900OfTheDelayFactor) {
  struct Case {
    double DelayFactor;
    int Drawings;
  } cases[] = {
      {0, 1}, // before the calibration
      {6, 2}, {1900, 2}, {1901, 3}, {3800, 3}, {5700, 4}, {6000, 5},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.DelayFactor);
    TestForm t;
    t.Text.Recording = true;
    CountingHeartbeat beats;
    t.Canvas.SetHeartbeat(&beats);
    t.Form.DelayFactor = c.DelayFactor;
    t.Canvas.Font.Size = 15;
    t.Canvas.Font.Colour = platform::clWhite;
    t.Form.Pause();
    EXPECT_EQ(beats.Beats, c.Drawings);
    EXPECT_EQ(t.Text.Rendered, std::vector<BoxTextRasterizer::RenderedText>(c.Drawings, {15, "*"}));
    EXPECT_EQ(t.Canvas.Pixel(0, 0), platform::OpaquePixel(t.Canvas.Font.Colour));
  }
}

} // namespace
} // namespace kelmo::testing
