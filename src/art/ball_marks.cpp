#include "art/ball_marks.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace kelmo::art {

namespace {
constexpr std::array<MarkShape, 6> Marks = {
    MarkShape::Triangle, // 2: red
    MarkShape::Plus,     // 3: green
    MarkShape::Ring,     // 4: blue
    MarkShape::Square,   // 5: yellow
    MarkShape::Diamond,  // 6: sky blue
    MarkShape::Bars,     // 7: purple
};

// Half the mark's width as a share of the ball's radius, and the samples
// taken along each side of a pixel.
constexpr double MarkSize = 0.34;
constexpr int Samples = 4;

// Whether the point (u, v) of a mark lies on it; the mark fills -1 to 1 on
// both axes, v growing downwards.
bool OnMark(MarkShape shape, double u, double v) {
  constexpr double Stroke = 0.17; // half a line's width
  double au = std::abs(u), av = std::abs(v);
  switch (shape) {
  case MarkShape::Ring:
    return std::abs(std::hypot(u, v) - 0.78) < Stroke;
  case MarkShape::Triangle:
    // Pointing up: the apex at (0, -0.95), the base at v = 0.75.
    return v < 0.75 && v > -0.95 && au < (v + 0.95) / 1.7 * 0.98;
  case MarkShape::Plus:
    return (au < Stroke && av < 0.95) || (av < Stroke && au < 0.95);
  case MarkShape::Square:
    return au < 0.62 && av < 0.62;
  case MarkShape::Diamond:
    return au + av < 1.0 && au + av > 1.0 - 2.2 * Stroke;
  case MarkShape::Bars:
    return au < 0.9 && std::abs(av - 0.45) < Stroke;
  }
  return false;
}

// How light a colour looks, 0 to 100 (CIE L*).
double Lightness(const Rgb &linear) {
  double y = 0.2126 * linear.R + 0.7152 * linear.G + 0.0722 * linear.B;
  return y > 0.008856 ? 116 * std::cbrt(y) - 16 : 903.3 * y;
}
} // namespace

MarkShape BallMark(int colour) {
  if (colour < 2 || colour > LastBallColour)
    throw std::out_of_range("no mark for this ball colour");
  return Marks[colour - 2];
}

void PaintBallMark(Image &image, const Circle &ball, int colour) {
  PaintMark(image, ball, BallMark(colour), BallColor(colour));
}

void PaintMark(Image &image, const Circle &ball, MarkShape shape, platform::Color bodyColour) {
  // The middle of the ball shows its body at about two thirds of its light.
  Rgb body = Scale(ToLinear(bodyColour), 0.67);
  Rgb ink = Lightness(body) < 55 ? Rgb{0.9, 0.9, 0.9} : Scale(body, 0.04);
  double half = ball.Radius * MarkSize;
  int left = static_cast<int>(std::floor(ball.CenterX - half));
  int right = static_cast<int>(std::ceil(ball.CenterX + half));
  int top = static_cast<int>(std::floor(ball.CenterY - half));
  int bottom = static_cast<int>(std::ceil(ball.CenterY + half));
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) {
      int on = 0;
      for (int sy = 0; sy < Samples; ++sy)
        for (int sx = 0; sx < Samples; ++sx) {
          double u = (x + (sx + 0.5) / Samples - ball.CenterX) / half;
          double v = (y + (sy + 0.5) / Samples - ball.CenterY) / half;
          on += OnMark(shape, u, v);
        }
      Blend(image, x, y, ink, 0.92 * on / (Samples * Samples));
    }
}

} // namespace kelmo::art
