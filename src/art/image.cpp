/*
 * Moves colours between 8-bit sRGB and linear light and lays paint on an image's pixels. Stored
 * pixels stay sRGB-encoded with straight alpha; Blend decodes the one it finds, mixes in linear
 * light and encodes the result again.
 */
#include "art/image.h"

#include <algorithm>
#include <cmath>

namespace kelmo::art {

namespace {
double ChannelToLinear(std::uint32_t value) {
  double c = value / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::uint32_t ChannelFromLinear(double c) {
  // Keeps the result within 0 to 255, so the shifts in ToColor cannot spill into a neighbouring
  // channel.
  c = std::clamp(c, 0.0, 1.0);
  double s = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
  return static_cast<std::uint32_t>(std::lround(s * 255));
}
} // namespace

Rgb ToLinear(platform::Color color) {
  return {ChannelToLinear((color >> 16) & 0xFF), ChannelToLinear((color >> 8) & 0xFF),
          ChannelToLinear(color & 0xFF)};
}

platform::Color ToColor(const Rgb &linear) {
  return ChannelFromLinear(linear.R) << 16 | ChannelFromLinear(linear.G) << 8 |
         ChannelFromLinear(linear.B);
}

Rgb Mix(const Rgb &from, const Rgb &to, double amount) {
  return {from.R + (to.R - from.R) * amount, from.G + (to.G - from.G) * amount,
          from.B + (to.B - from.B) * amount};
}

Rgb Scale(const Rgb &colour, double factor) {
  return {colour.R * factor, colour.G * factor, colour.B * factor};
}

Image::Image(int width, int height, std::uint32_t fill)
    : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height, fill) {}

void Blend(Image &image, int x, int y, const Rgb &colour, double coverage) {
  // Zero coverage must end here: on a transparent pixel alpha would be 0, and the divisions below
  // divide by it.
  if (!image.Contains(x, y) || coverage <= 0)
    return;
  coverage = std::min(coverage, 1.0);
  std::uint32_t &pixel = image.At(x, y);
  double below = (pixel >> 24) / 255.0;
  double alpha = coverage + below * (1 - coverage);
  Rgb under = ToLinear(pixel & 0xFFFFFF);
  // Half coverage over an opaque pixel gives alpha 1 and weight 0.5; over a transparent one alpha
  // is 0.5 and weight 0, so the paint keeps its full colour.
  double weight = below * (1 - coverage) / alpha;
  Rgb result{colour.R * coverage / alpha + under.R * weight,
             colour.G * coverage / alpha + under.G * weight,
             colour.B * coverage / alpha + under.B * weight};
  auto a = static_cast<std::uint32_t>(std::lround(alpha * 255));
  pixel = a << 24 | ToColor(result);
}

} // namespace kelmo::art
