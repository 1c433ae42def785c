#include "art/ball_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace kelmo::art {

namespace {
// Colours 2 to 7 are the ones in play. They are spread over lightness as
// well as hue, so that every pair stays plain to tell apart for players who
// lack red, green or blue cones, whose eyes merge red with green or blue
// with green: the red is deep, the yellow and sky blue light, the purple
// dark. Each also carries a mark of its own (ball_marks.h).
constexpr std::array<platform::Color, 7> BallColors = {
    0xB8B8C0, // 1: never in play
    0xA3000D, // 2: red
    0xA1B676, // 3: sage green
    0x5974FF, // 4: blue
    0xFFFF00, // 5: yellow
    0x62F3FF, // 6: sky blue
    0x400D5D, // 7: purple
};

struct Vec {
  double X, Y, Z;
};

double Dot(const Vec &a, const Vec &b) {
  return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}

Vec Normalized(const Vec &v) {
  double length = std::sqrt(Dot(v, v));
  return {v.X / length, v.Y / length, v.Z / length};
}

const Vec Light = Normalized({-0.5, -0.65, 0.58});
const Vec HalfWay = Normalized({Light.X, Light.Y, Light.Z + 1});
const Vec Bounce = Normalized({0.25, 0.9, 0.1});

// Samples per pixel side: enough for a smooth rim at 56 pixels and below.
constexpr int Samples = 5;

Rgb Shade(const Rgb &body, const Vec &normal) {
  // Light wraps a little past the terminator, as it does on a glossy ball.
  double diffuse = std::max(0.0, (Dot(normal, Light) + 0.2) / 1.2);
  double facing = std::max(0.0, Dot(normal, HalfWay));
  double bounce = std::max(0.0, Dot(normal, Bounce));
  double lit = 0.05 + 0.95 * diffuse + 0.3 * bounce * bounce * bounce;
  double gloss = std::pow(facing, 90) * 0.95 + std::pow(facing, 10) * 0.1;
  return {body.R * lit + gloss, body.G * lit + gloss, body.B * lit + gloss};
}

double SmoothStep(double edge0, double edge1, double x) {
  double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}
} // namespace

platform::Color BallColor(int colour) {
  if (colour < FirstBallColour || colour > LastBallColour)
    throw std::out_of_range("no such ball colour");
  return BallColors[colour - FirstBallColour];
}

void PaintBall(Image &image, const Circle &ball, platform::Color colour) {
  Rgb body = ToLinear(colour);
  int left = static_cast<int>(std::floor(ball.CenterX - ball.Radius));
  int right = static_cast<int>(std::ceil(ball.CenterX + ball.Radius));
  int top = static_cast<int>(std::floor(ball.CenterY - ball.Radius));
  int bottom = static_cast<int>(std::ceil(ball.CenterY + ball.Radius));
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) {
      Rgb sum;
      int inside = 0;
      for (int sy = 0; sy < Samples; ++sy)
        for (int sx = 0; sx < Samples; ++sx) {
          double dx = (x + (sx + 0.5) / Samples - ball.CenterX) / ball.Radius;
          double dy = (y + (sy + 0.5) / Samples - ball.CenterY) / ball.Radius;
          double rr = dx * dx + dy * dy;
          if (rr >= 1)
            continue;
          Rgb lit = Shade(body, {dx, dy, std::sqrt(1 - rr)});
          sum.R += lit.R;
          sum.G += lit.G;
          sum.B += lit.B;
          ++inside;
        }
      if (inside > 0)
        Blend(image, x, y, Scale(sum, 1.0 / inside),
              static_cast<double>(inside) / (Samples * Samples));
    }
}

void PaintBallShadow(Image &image, const Circle &ball, double strength) {
  double centerX = ball.CenterX + ball.Radius * 0.12;
  double centerY = ball.CenterY + ball.Radius * 0.2;
  int reach = static_cast<int>(std::ceil(ball.Radius * 1.3));
  for (int y = static_cast<int>(centerY) - reach; y <= static_cast<int>(centerY) + reach; ++y)
    for (int x = static_cast<int>(centerX) - reach; x <= static_cast<int>(centerX) + reach; ++x) {
      double dx = (x + 0.5 - centerX) / ball.Radius;
      double dy = (y + 0.5 - centerY) / (ball.Radius * 0.95);
      double distance = std::sqrt(dx * dx + dy * dy);
      Blend(image, x, y, {}, strength * (1 - SmoothStep(0.7, 1.2, distance)));
    }
}

} // namespace kelmo::art
