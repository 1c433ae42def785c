/*
 * Clamps a window's corner into a screen area, each axis on its own.
 */
#include "platform/drawing/window_place.h"

#include <algorithm>
#include <cstdint>

namespace kelmo::platform {

namespace {
int Inside(int start, int length, int areaStart, int areaLength) {
  const std::int64_t last = std::int64_t{areaStart} + areaLength - length;
  // The outer max wins for an oversized window: 900 long in 0..800 makes last -100, giving 0.
  return static_cast<int>(std::max<std::int64_t>(areaStart, std::min<std::int64_t>(start, last)));
}
} // namespace

ScreenPlace PlaceInside(ScreenPlace place, PixelSize size, ScreenArea area) {
  return {Inside(place.Left, size.Width, area.Left, area.Width),
          Inside(place.Top, size.Height, area.Top, area.Height)};
}

} // namespace kelmo::platform
