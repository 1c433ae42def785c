/*
 * Reaches beneath an SDL window for what X11 code needs, its connection and window id, and reads
 * the place and size SDL reports for it.
 */
#include "backends/sdl/x11_handles.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace kelmo::sdl {

using namespace platform;

std::optional<X11Handles> X11HandlesOf(SDL_Window *window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo checks this version first and fails if it is not filled in.
  SDL_VERSION(&info.version);
  if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
    return X11Handles{info.info.x11.display, info.info.x11.window};
#endif
  (void)window;
  return std::nullopt;
}

ScreenArea AreaOf(SDL_Window *window) {
  ScreenArea area;
  SDL_GetWindowPosition(window, &area.Left, &area.Top);
  SDL_GetWindowSize(window, &area.Width, &area.Height);
  return area;
}

} // namespace kelmo::sdl
