#pragma once

#include <memory>

struct SDL_Surface;
struct SDL_Window;

namespace kelmo::platform {
class Canvas;
class X11ImagePainter;
} // namespace kelmo::platform

namespace kelmo::sdl {

// Shows the canvas in a window at the top-left of the client area, each
// canvas pixel a sharp scale x scale block of the window's pixels; a larger
// window is black beyond it. Never waits for the display's refresh. On X11
// the canvas goes straight into the window and the server paints the rest
// black, so that a huge window costs nothing more than the scaled canvas;
// elsewhere it goes through SDL's window surface, which is as large as the
// window.
class Presenter {
public:
  Presenter(SDL_Window *window, platform::Canvas &canvas, int scale);
  ~Presenter();
  Presenter(const Presenter &) = delete;
  Presenter &operator=(const Presenter &) = delete;

  // Shows the canvas when it was drawn on since the last showing, when the
  // window's surface was remade (a resize), or when `always` is set (the
  // window was just mapped and holds nothing yet).
  void Present(bool always = false);

private:
  void PresentThroughSurface(bool drawn, bool always);

  SDL_Window *Window;
  platform::Canvas &Source;
  std::unique_ptr<platform::X11ImagePainter> Painter;
  int Scale;
  SDL_Surface *SourceSurface = nullptr; // wraps the canvas pixels, no copy
  SDL_Surface *ScaledSurface = nullptr; // the canvas at its scale, when that is not 1
  SDL_Surface *LastTarget = nullptr;
  int LastWidth = 0;
  int LastHeight = 0;
};

} // namespace kelmo::sdl
