/*
 * Draws anti-aliased shapes by asking small functions about points: a Region says whether a point
 * is inside, a Paint gives its colour, an Opacity its strength. The makers return closures that
 * hold copies of their arguments, so regions can be combined and outlive the calls that built
 * them. FillRegion brings them together, blending each pixel by the share of its sample points
 * that fall inside.
 */
#include "shapes.h"

#include <algorithm>
#include <cmath>

namespace kelmo::assetgen {

namespace {
// Samples per side, so 16 per pixel: with 8 of them inside, the pixel gets half the opacity.
constexpr int Samples = 4;
}

void FillRegion(art::Image &image, int x0, int y0, int x1, int y1, const Region &region,
                const Paint &paint, double opacity) {
  FillRegion(image, x0, y0, x1, y1, region, paint, [opacity](double, double) { return opacity; });
}

void FillRegion(art::Image &image, int x0, int y0, int x1, int y1, const Region &region,
                const Paint &paint, const Opacity &opacity) {
  // Clipping lets a shape overhang the image; a box wholly outside leaves the loops nothing to do.
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, image.Width);
  y1 = std::min(y1, image.Height);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      int inside = 0;
      for (int sy = 0; sy < Samples; ++sy)
        for (int sx = 0; sx < Samples; ++sx)
          if (region(x + (sx + 0.5) / Samples, y + (sy + 0.5) / Samples))
            ++inside;
      // Colour and opacity are asked once, at the pixel's centre, even where that centre lies just
      // outside the shape.
      if (inside > 0)
        art::Blend(image, x, y, paint(x + 0.5, y + 0.5),
                   opacity(x + 0.5, y + 0.5) * inside / (Samples * Samples));
    }
}

Region RoundedBox(const Box &box, double radius) {
  return [box, radius](double x, double y) {
    if (x < box.Left || x >= box.Right || y < box.Top || y >= box.Bottom)
      return false;
    // (cx, cy) is the nearest point of the box shrunk by the radius. For a box 0 to 10 with radius
    // 3, (1, 1) clamps to (3, 3) and is inside, as 8 <= 9. The radius must not exceed half the
    // shorter side, or clamp's bounds cross.
    double cx = std::clamp(x, box.Left + radius, box.Right - radius);
    double cy = std::clamp(y, box.Top + radius, box.Bottom - radius);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
  };
}

Region RingSector(double centerX, double centerY, double inner, double outer, double from,
                  double to) {
  return [=](double x, double y) {
    double distance = std::hypot(x - centerX, y - centerY);
    // atan2 yields -pi to pi, so `from` and `to` must lie in that range with from <= to; a sector
    // across the leftward direction takes two joined by Union.
    double angle = std::atan2(y - centerY, x - centerX);
    return distance >= inner && distance <= outer && angle >= from && angle <= to;
  };
}

Region Polygon(std::vector<std::pair<double, double>> corners) {
  return [corners = std::move(corners)](double x, double y) {
    // Even-odd rule: count the edges a ray to the right crosses.
    bool inside = false;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
      auto [xi, yi] = corners[i];
      auto [xj, yj] = corners[j];
      // A level edge fails the first test, so the division never meets a zero height.
      if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
        inside = !inside;
    }
    return inside;
  };
}

Region Difference(Region keep, Region remove) {
  return [=](double x, double y) { return keep(x, y) && !remove(x, y); };
}

Region Union(Region a, Region b) {
  return [=](double x, double y) { return a(x, y) || b(x, y); };
}

void FillBox(art::Image &image, const Box &box, double radius, const Paint &paint, double opacity) {
  // Rounding outwards takes in the pixels a fractional edge only partly covers.
  FillRegion(image, static_cast<int>(std::floor(box.Left)), static_cast<int>(std::floor(box.Top)),
             static_cast<int>(std::ceil(box.Right)), static_cast<int>(std::ceil(box.Bottom)),
             RoundedBox(box, radius), paint, opacity);
}

Paint Solid(platform::Color colour) {
  art::Rgb linear = art::ToLinear(colour);
  return [linear](double, double) { return linear; };
}

Paint VerticalGradient(double y0, double y1, platform::Color top, platform::Color bottom) {
  art::Rgb from = art::ToLinear(top), to = art::ToLinear(bottom);
  return [=](double, double y) {
    // Beyond y0 and y1 the end colours continue; the two must differ.
    return art::Mix(from, to, std::clamp((y - y0) / (y1 - y0), 0.0, 1.0));
  };
}

} // namespace kelmo::assetgen
