/*
 * Computes how far apart two colours look, also as seen with a colour vision deficiency. SeenWith
 * takes a colour to linear light, applies a vision's matrix and packs the result again; ToLab
 * turns such a packed colour into Lab, and Ciede2000 gives the distance between two Labs. Packed
 * colours are 0xRRGGBB throughout.
 */
#include "support/colour_vision.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelmo::testing {

namespace {
double Radians(double degrees) {
  return degrees * std::numbers::pi / 180;
}

// The arguments come in atan2's order, b first. A grey has no hue and gets 0, which the hue mean
// in Ciede2000 relies on.
double HueDegrees(double b, double a) {
  if (a == 0 && b == 0)
    return 0;
  double hue = std::atan2(b, a) * 180 / std::numbers::pi;
  return hue < 0 ? hue + 360 : hue;
}

double Pow7(double x) {
  double square = x * x;
  return square * square * square * x;
}
} // namespace

// Each matrix works on linear red, green and blue, one output channel a row. The rows add up to 1
// but for rounding, so greys stay grey.
const std::array<Vision, 4> Visions = {{
    {"normal vision", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868},
       {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968},
       {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779},
       {-0.078411, 0.930809, 0.147602},
       {0.004733, 0.691367, 0.303900}}}},
}};

LinearRgb ToLinearRgb(std::uint32_t colour) {
  auto channel = [](std::uint32_t value) {
    double v = value / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return {channel(colour >> 16 & 0xFF), channel(colour >> 8 & 0xFF), channel(colour & 0xFF)};
}

std::uint32_t FromLinearRgb(const LinearRgb &rgb) {
  std::uint32_t result = 0;
  for (double v : rgb) {
    // The matrices can leave the range: pure green under protanopia gives red 1.052583 and blue
    // -0.048116. Unclamped, such values would spill into the other channels' bytes.
    v = std::clamp(v, 0.0, 1.0);
    double s = v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
    result = result << 8 | static_cast<std::uint32_t>(std::lround(s * 255));
  }
  return result;
}

Lab ToLab(std::uint32_t colour) {
  auto [r, g, b] = ToLinearRgb(colour);
  double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
  double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
  auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

std::uint32_t SeenWith(const Vision &vision, std::uint32_t colour) {
  LinearRgb in = ToLinearRgb(colour), out{};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      out[row] += vision.Matrix[row][col] * in[col];
  return FromLinearRgb(out);
}

// Sharma, Wu and Dalal's formulation of CIEDE2000, with kL = kC = kH = 1.
double Ciede2000(const Lab &first, const Lab &second) {
  auto [l1, a1, b1] = first;
  auto [l2, a2, b2] = second;
  const double chromaMean = (std::hypot(a1, b1) + std::hypot(a2, b2)) / 2;
  // Stretches a for dull colours: g is 0.5 at zero chroma, a factor of 1.5, and falls towards 0
  // for strong ones.
  const double g = 0.5 * (1 - std::sqrt(Pow7(chromaMean) / (Pow7(chromaMean) + Pow7(25))));
  const double a1p = (1 + g) * a1, a2p = (1 + g) * a2;
  const double c1 = std::hypot(a1p, b1), c2 = std::hypot(a2p, b2);
  const double h1 = HueDegrees(b1, a1p), h2 = HueDegrees(b2, a2p);

  double hueStep = 0;
  if (c1 * c2 != 0) {
    hueStep = h2 - h1;
    // Takes the shorter way round the circle: from 350 to 10 is -340, so 20.
    if (hueStep > 180)
      hueStep -= 360;
    else if (hueStep < -180)
      hueStep += 360;
  }
  const double deltaL = l2 - l1, deltaC = c2 - c1;
  const double deltaH = 2 * std::sqrt(c1 * c2) * std::sin(Radians(hueStep / 2));

  const double lMean = (l1 + l2) / 2, cMean = (c1 + c2) / 2;
  // If either colour is grey its hue is 0, so the sum is the other's hue. Otherwise the mean lies
  // on the shorter arc: 350 and 10 add up to 360 and give 0, not 180.
  double hMean = h1 + h2;
  if (c1 * c2 != 0) {
    if (std::abs(h1 - h2) <= 180)
      hMean = (h1 + h2) / 2;
    else
      hMean = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
  }
  const double t = 1 - 0.17 * std::cos(Radians(hMean - 30)) + 0.24 * std::cos(Radians(2 * hMean)) +
                   0.32 * std::cos(Radians(3 * hMean + 6)) -
                   0.20 * std::cos(Radians(4 * hMean - 63));
  const double rotation = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
  const double rc = 2 * std::sqrt(Pow7(cMean) / (Pow7(cMean) + Pow7(25)));
  const double sl =
      1 + 0.015 * (lMean - 50) * (lMean - 50) / std::sqrt(20 + (lMean - 50) * (lMean - 50));
  const double sc = 1 + 0.045 * cMean;
  const double sh = 1 + 0.015 * cMean * t;
  // Ties chroma and hue differences together. The rotation peaks at 30 for a mean hue of 275 and
  // fades quickly away from it, so this term matters mainly for blues.
  const double rt = -std::sin(Radians(2 * rotation)) * rc;
  const double l = deltaL / sl, c = deltaC / sc, h = deltaH / sh;
  return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

} // namespace kelmo::testing
