/*
 * Table test for PlaceInside: each row gives a wanted top left corner, a window size and a screen
 * area, with the corner expected back.
 */
#include "platform/drawing/window_place.h"

#include <gtest/gtest.h>

namespace kelmo::platform {
namespace {

// The game's window at 2x (1474 x 1172, wanted at 432, 278) and at 1x
// (737 x 586 at 216, 139) on screens of several sizes and panels.
TEST(PlaceInside, MovesTheWindowInAsLittleAsItTakes) {
  struct Case {
    const char *Name;
    ScreenPlace Place;
    PixelSize Size;
    ScreenArea Area;
    ScreenPlace Expected;
  };
  // Where the window would stick out, its corner moves to the area's far edge less the window's
  // size: 1600 - 1474 = 126 and 1200 - 1172 = 28. A window larger than the area lands on the
  // area's own corner.
  const Case cases[] = {
      {"fits where it is", {432, 278}, {1474, 1172}, {0, 0, 2560, 1600}, {432, 278}},
      {"1600 x 1200 with no panel", {432, 278}, {1474, 1172}, {0, 0, 1600, 1200}, {126, 28}},
      {"just fits", {432, 278}, {1474, 1172}, {0, 0, 1906, 1450}, {432, 278}},
      {"a panel above and to the left", {216, 139}, {737, 586}, {300, 200, 1000, 700}, {300, 200}},
      {"a second screen to the right", {216, 139}, {737, 586}, {1920, 0, 1280, 1024}, {1920, 139}},
      {"a place past the screen's end", {5000, 4000}, {737, 586}, {0, 0, 1280, 1024}, {543, 438}},
      {"larger than the area", {216, 139}, {737, 586}, {10, 20, 640, 480}, {10, 20}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    const ScreenPlace placed = PlaceInside(c.Place, c.Size, c.Area);
    EXPECT_EQ(placed, c.Expected) << placed.Left << ", " << placed.Top;
  }
}

} // namespace
} // namespace kelmo::platform
