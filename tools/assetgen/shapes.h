#pragma once

#include "art/image.h"

#include <functional>
#include <vector>

namespace kelmo::assetgen {

using Region = std::function<bool(double x, double y)>;
using Paint = std::function<art::Rgb(double x, double y)>;
using Opacity = std::function<double(double x, double y)>;

// Fills the part of the box (x0..x1, y0..y1) that lies in the region,
// sampling each pixel on a grid so that edges come out anti-aliased.
void FillRegion(art::Image &image, int x0, int y0, int x1, int y1, const Region &region,
                const Paint &paint, const Opacity &opacity);
void FillRegion(art::Image &image, int x0, int y0, int x1, int y1, const Region &region,
                const Paint &paint, double opacity = 1);

struct Box {
  double Left = 0, Top = 0, Right = 0, Bottom = 0; // Right and Bottom exclusive
  double Width() const { return Right - Left; }
  double Height() const { return Bottom - Top; }
};

Region RoundedBox(const Box &box, double radius);
// Everything between two radii and between two angles (radians, y down).
Region RingSector(double centerX, double centerY, double inner, double outer, double from,
                  double to);
Region Polygon(std::vector<std::pair<double, double>> corners);
Region Difference(Region keep, Region remove);
Region Union(Region a, Region b);

void FillBox(art::Image &image, const Box &box, double radius, const Paint &paint,
             double opacity = 1);

Paint Solid(platform::Color colour);
// From `top` at y0 to `bottom` at y1, blended in linear light.
Paint VerticalGradient(double y0, double y1, platform::Color top, platform::Color bottom);

} // namespace kelmo::assetgen
