/*
 * Holds SDL's video subsystem open for the lifetime of one object and turns a failed start into a
 * PlatformError.
 */
#include "platform/sdl_video.h"

#include "platform/platform_error.h"

#include <SDL.h>

namespace kelmo::platform {

SdlVideo::SdlVideo() {
  // SDL reads the screensaver hint while video starts, so the hints come before the init.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw PlatformError("", std::string("cannot open the display: ") + SDL_GetError());
}

SdlVideo::~SdlVideo() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace kelmo::platform
