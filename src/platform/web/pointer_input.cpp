// The page's presses: kelmo_library.js hands every pointer press on the
// canvas (mouse, pen or finger) here with its fractional position.

#include "platform/canvas_point.h"
#include "platform/form_events.h"
#include "platform/web/page_input.h"

#include <emscripten/emscripten.h>

namespace {
using kelmo::platform::MouseButton;

// The pointer event's button: 0 the main one (and every finger and pen tip),
// 1 the middle, 2 the secondary; the rest are extra buttons.
MouseButton ButtonOf(int button) {
  switch (button) {
  case 0:
    return MouseButton::Left;
  case 1:
    return MouseButton::Middle;
  case 2:
    return MouseButton::Right;
  default:
    return MouseButton::Other;
  }
}
} // namespace

// A press of `button` at (x, y) CSS pixels from the canvas's top-left corner,
// on a canvas shown `scale` CSS pixels to a canvas pixel.
extern "C" EMSCRIPTEN_KEEPALIVE void kelmo_press(int button, double x, double y, double scale) {
  std::optional<kelmo::platform::CanvasPoint> point = kelmo::platform::CanvasPointAt(x, y, scale);
  if (point)
    kelmo::platform::QueuePagePress(ButtonOf(button), point->X, point->Y);
}
