#pragma once

struct SDL_Surface;
struct SDL_Window;

namespace kelmo::platform {

class Canvas;

// Shows the canvas in a window, pixel for pixel at the top-left of the client
// area and never scaled; a larger window is black beyond it. Copies through
// the window's own surface, which never waits for the display's refresh.
class CanvasPresenter {
public:
  CanvasPresenter(SDL_Window *window, Canvas &canvas);
  ~CanvasPresenter();
  CanvasPresenter(const CanvasPresenter &) = delete;
  CanvasPresenter &operator=(const CanvasPresenter &) = delete;

  // Shows the canvas when it was drawn on since the last showing, when the
  // window's surface was remade (a resize), or when `always` is set (the
  // window was just mapped and holds nothing yet).
  void Present(bool always = false);

private:
  SDL_Window *Window;
  Canvas &Source;
  SDL_Surface *SourceSurface = nullptr; // wraps the canvas pixels, no copy
  SDL_Surface *LastTarget = nullptr;
  int LastWidth = 0;
  int LastHeight = 0;
};

} // namespace kelmo::platform
