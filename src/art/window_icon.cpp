/*
 * Has the ball painter fill a transparent image, then hands its pixels to the bitmap.
 */
#include "art/window_icon.h"

#include "art/ball_painter.h"

namespace kelmo::art {

platform::Bitmap WindowIcon() {
  constexpr int Side = 32;
  Image image(Side, Side);
  // Radius 15 about (16, 16) leaves one pixel free on each side.
  PaintBall(image, {Side / 2.0, Side / 2.0, Side / 2.0 - 1}, BallColor(2));
  platform::Bitmap icon;
  icon.Assign(Side, Side, std::move(image.Pixels));
  return icon;
}

} // namespace kelmo::art
