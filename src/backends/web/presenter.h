#pragma once

#include <cstdint>
#include <vector>

namespace kelmo::platform {
class Canvas;
} // namespace kelmo::platform

namespace kelmo::web {

// Shows the canvas on the page's <canvas>, pixel for pixel; the page scales
// it to the window. The browser wants bytes in red, green, blue, alpha order,
// so each showing converts the canvas into a buffer kept for the purpose.
class Presenter {
public:
  explicit Presenter(platform::Canvas &canvas);

  // Shows the canvas when it was drawn on since the last showing, or when
  // `always` is set.
  void Present(bool always = false);

private:
  platform::Canvas &Source;
  std::vector<std::uint32_t> Rgba;
};

} // namespace kelmo::web
