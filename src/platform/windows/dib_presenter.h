#pragma once

struct HDC__;

namespace kelmo::platform {

class Canvas;

// Shows the canvas on a window's device context, pixel for pixel at the
// top-left of the client area and never scaled: SetDIBitsToDevice straight
// from the canvas's own pixels, which are already the 32-bit rows a DIB
// holds (blue, green, red, unused in memory).
class DibPresenter {
public:
  explicit DibPresenter(const Canvas &canvas) : Source(canvas) {}
  void Present(HDC__ *target) const;

private:
  const Canvas &Source;
};

} // namespace kelmo::platform
