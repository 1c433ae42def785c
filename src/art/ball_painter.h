#pragma once

#include "art/image.h"
#include "platform/drawing/color.h"

namespace kelmo::art {

// Ball colours are numbered as in the cell codes "11" to "17".
inline constexpr int FirstBallColour = 1;
inline constexpr int LastBallColour = 7;

// The body colour of ball 1 to 7 as 0xRRGGBB.
platform::Color BallColor(int colour);

struct Circle {
  double CenterX = 0;
  double CenterY = 0;
  double Radius = 0;
};

// A glossy ball lit from the upper left: shaded body, some light thrown back
// from below, a sharp highlight. The edge is anti-aliased over what is
// already in the image, so on a transparent image only the ball is opaque.
void PaintBall(Image &image, const Circle &ball, platform::Color colour);

// The soft shadow a ball throws below and to the right; paint it first.
void PaintBallShadow(Image &image, const Circle &ball, double strength);

} // namespace kelmo::art
