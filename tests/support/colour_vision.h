#pragma once

#include <array>
#include <cstdint>

namespace kelmo::testing {

// Colours as players with and without colour vision deficiencies see them,
// and how far apart two colours look. Colours are 0xRRGGBB in sRGB.

using LinearRgb = std::array<double, 3>;
using Lab = std::array<double, 3>; // CIE L*, a*, b* under D65

LinearRgb ToLinearRgb(std::uint32_t colour);
std::uint32_t FromLinearRgb(const LinearRgb &rgb); // clamped to what a screen shows
Lab ToLab(std::uint32_t colour);

// Machado, Oliveira and Fernandes (2009), full severity: the matrices act on
// linear RGB.
using VisionMatrix = std::array<std::array<double, 3>, 3>;
struct Vision {
  const char *Name;
  VisionMatrix Matrix;
};
extern const std::array<Vision, 4> Visions; // normal, protanopia, deuteranopia, tritanopia

std::uint32_t SeenWith(const Vision &vision, std::uint32_t colour);

// CIEDE2000 colour difference: about 1 is just noticed side by side, 20 and
// more tells two small objects apart at a glance.
double Ciede2000(const Lab &first, const Lab &second);

} // namespace kelmo::testing
