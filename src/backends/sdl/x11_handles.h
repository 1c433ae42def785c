#pragma once

#include "os/x11/x11_message_box.h"

#include <optional>

struct SDL_Window;

namespace kelmo::sdl {

// The X11 display connection and window under an SDL window, as the X11
// pieces of the desktop take them.
struct X11Handles {
  Display *Connection = nullptr;
  XID Window = 0;
};

// Nothing when SDL does not show the window through X11.
std::optional<X11Handles> X11HandlesOf(SDL_Window *window);

// Where the window's inside lies on the screen, as SDL knows it.
platform::ScreenArea AreaOf(SDL_Window *window);

} // namespace kelmo::sdl
