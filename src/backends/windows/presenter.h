#pragma once

struct HDC__;

namespace kelmo::platform {
class Canvas;
} // namespace kelmo::platform

namespace kelmo::windows {

// Shows the canvas on a window's device context at the top-left of the
// client area, each canvas pixel a sharp scale x scale block, straight from
// the canvas's own pixels, which are already the 32-bit rows a DIB holds
// (blue, green, red, unused in memory): SetDIBitsToDevice at scale 1,
// StretchDIBits with nearest-neighbour colours above.
class Presenter {
public:
  explicit Presenter(const platform::Canvas &canvas) : Source(canvas) {}
  void Present(HDC__ *target) const;

  void SetScale(int scale) { Scale = scale > 1 ? scale : 1; }
  int GetScale() const { return Scale; }

private:
  const platform::Canvas &Source;
  int Scale = 1;
};

} // namespace kelmo::windows
