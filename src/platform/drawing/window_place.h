#pragma once

#include "platform/drawing/display_scale.h"

namespace kelmo::platform {

// A window's top-left corner, and the part of a screen windows may cover
// (less its panels and docks), in the screen's pixels.
struct ScreenPlace {
  int Left = 0;
  int Top = 0;

  friend bool operator==(const ScreenPlace &, const ScreenPlace &) = default;
};
struct ScreenArea {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};

// Where a window of `size` wanted at `place` opens: moved in as little as it
// takes to lie wholly inside `area`, as a desktop keeps the windows it places
// itself; along a side the window is longer than, at the area's start.
ScreenPlace PlaceInside(ScreenPlace place, PixelSize size, ScreenArea area);

} // namespace kelmo::platform
