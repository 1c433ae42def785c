#pragma once

namespace kelmo::platform {
struct ScreenPlace;
struct WindowSpec;
} // namespace kelmo::platform

namespace kelmo::sdl {

// The whole scale the desktop asks the game's window to show its canvas at
// (DesktopScale): from KELMO_SCALE, or on X11 GDK_SCALE or Xft.dpi, lowered
// until the scaled canvas fits the usable bounds of the display the window
// opens on. SDL's video must be up.
int DesktopScaleSetting(const platform::WindowSpec &windowSpec);

// Where the window, its client area the canvas times `scale`, opens: at its
// place times the scale, moved in until it lies wholly on the usable bounds
// of that display. SDL's video must be up.
platform::ScreenPlace DesktopWindowPlace(const platform::WindowSpec &windowSpec, int scale);

} // namespace kelmo::sdl
