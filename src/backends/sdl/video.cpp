#include "backends/sdl/video.h"

#include "platform/errors/platform_error.h"

#include <SDL.h>

#include <string>

namespace kelmo::sdl {

using namespace platform;

Video::Video() {
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw PlatformError("", std::string("cannot open the display: ") + SDL_GetError());
  // On X11 the window's pixels go straight to the server (shared memory)
  // rather than through an OpenGL texture: no GL driver to load, and no
  // buffer swap that a driver might tie to the display's refresh.
  if (const char *driver = SDL_GetCurrentVideoDriver(); driver && std::string(driver) == "x11")
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

Video::~Video() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace kelmo::sdl
