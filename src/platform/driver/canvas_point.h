#pragma once

#include <optional>

namespace kelmo::platform {

struct CanvasPoint {
  int X = 0;
  int Y = 0;

  friend bool operator==(const CanvasPoint &, const CanvasPoint &) = default;
};

// The canvas pixel under a press made at (x, y) on a canvas shown `scale`
// times its size, both measured from the shown canvas's top-left corner in
// the same (possibly fractional) units: floor(x / scale), floor(y / scale),
// so that every canvas pixel can be hit at any scale and its edges fall
// where the picture shows them. Nothing for a scale that is not positive or
// a position that is not a finite number within a million pixels.
std::optional<CanvasPoint> CanvasPointAt(double x, double y, double scale);

} // namespace kelmo::platform
