/*
 * Maps a shown position back to a canvas pixel, giving a point only when both coordinates convert.
 */
#include "platform/driver/canvas_point.h"

#include <cmath>

namespace kelmo::platform {

namespace {
// Far beyond any screen, and well inside an int.
constexpr double MaxCoordinate = 1e6;

std::optional<int> CanvasCoordinate(double shown, double scale) {
  // At scale 1, -0.5 floors to -1; a plain cast would give 0, a real pixel.
  double pixel = std::floor(shown / scale);
  if (!std::isfinite(pixel) || std::fabs(pixel) > MaxCoordinate)
    return std::nullopt;
  return static_cast<int>(pixel);
}
} // namespace

std::optional<CanvasPoint> CanvasPointAt(double x, double y, double scale) {
  if (!(scale > 0) || !std::isfinite(scale))
    return std::nullopt;
  std::optional<int> column = CanvasCoordinate(x, scale), row = CanvasCoordinate(y, scale);
  if (!column || !row)
    return std::nullopt;
  return CanvasPoint{*column, *row};
}

} // namespace kelmo::platform
