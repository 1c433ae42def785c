#pragma once

#include "platform/drawing/color.h"

#include <cstdint>
#include <vector>

namespace kelmo::art {

// A colour in linear light, each channel 0 to 1. Shading and blending work
// here so that gradients and anti-aliased edges keep their brightness.
struct Rgb {
  double R = 0;
  double G = 0;
  double B = 0;
};

Rgb ToLinear(platform::Color color);
platform::Color ToColor(const Rgb &linear);
Rgb Mix(const Rgb &from, const Rgb &to, double amount);
Rgb Scale(const Rgb &colour, double factor);

// A picture being painted: 0xAARRGGBB pixels, row by row, with straight
// (not premultiplied) alpha. Transparent black until painted.
struct Image {
  Image() = default;
  Image(int width, int height, std::uint32_t fill = 0);

  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }
  std::uint32_t &At(int x, int y) { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
  std::uint32_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }

  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Pixels;
};

// Lays a colour over one pixel with the given coverage (0 to 1), as paint
// over what is there; pixels outside the image are ignored.
void Blend(Image &image, int x, int y, const Rgb &colour, double coverage);

} // namespace kelmo::art
