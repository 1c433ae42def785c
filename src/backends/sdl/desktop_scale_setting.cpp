#include "backends/sdl/desktop_scale_setting.h"

#include "os/x11/x11_xft_dpi.h"
#include "platform/backend/run_main_window.h"
#include "platform/drawing/display_scale.h"

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace kelmo::sdl {

using namespace platform;

namespace {
std::optional<std::string_view> Environment(const char *name) {
  if (const char *value = std::getenv(name))
    return value;
  return std::nullopt;
}

// The usable part (less panels and docks) of the display that holds the
// window's place, or of the first display.
PixelSize UsableBounds(const WindowSpec &windowSpec) {
  SDL_Point place{windowSpec.Left, windowSpec.Top};
  int display = SDL_GetPointDisplayIndex(&place);
  SDL_Rect bounds{};
  if (display < 0 || SDL_GetDisplayUsableBounds(display, &bounds) != 0)
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0)
      return {windowSpec.ClientWidth, windowSpec.ClientHeight}; // nothing known: no scaling
  return {bounds.w, bounds.h};
}
} // namespace

int DesktopScaleSetting(const WindowSpec &windowSpec) {
  // Elsewhere (SDL's own Wayland driver) the compositor scales the window,
  // so only the player's own choice counts.
  const char *driver = SDL_GetCurrentVideoDriver();
  const bool x11 = driver && std::string(driver) == "x11";
  std::optional<std::string> xftDpi;
  if (x11)
    xftDpi = XftDpiSetting();
  DesktopScaleSettings settings{xftDpi, x11 ? Environment("GDK_SCALE") : std::nullopt,
                                Environment("KELMO_SCALE")};
  return DesktopScale(settings, {windowSpec.ClientWidth, windowSpec.ClientHeight},
                      UsableBounds(windowSpec));
}

} // namespace kelmo::sdl
