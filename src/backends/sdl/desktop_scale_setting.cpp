#include "backends/sdl/desktop_scale_setting.h"

#include "os/x11/x11_xft_dpi.h"
#include "platform/backend/run_main_window.h"
#include "platform/drawing/display_scale.h"
#include "platform/drawing/window_place.h"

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
// window's place, or of the first display; nothing when SDL knows of none.
std::optional<ScreenArea> UsableArea(const WindowSpec &windowSpec) {
  SDL_Point place{windowSpec.Left, windowSpec.Top};
  int display = SDL_GetPointDisplayIndex(&place);
  SDL_Rect bounds{};
  if (display < 0 || SDL_GetDisplayUsableBounds(display, &bounds) != 0)
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0)
      return std::nullopt;
  return ScreenArea{bounds.x, bounds.y, bounds.w, bounds.h};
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
  const PixelSize canvas{windowSpec.ClientWidth, windowSpec.ClientHeight};
  const std::optional<ScreenArea> usable = UsableArea(windowSpec);
  // Nothing known of the screen: no scaling.
  return DesktopScale(settings, canvas, usable ? PixelSize{usable->Width, usable->Height} : canvas);
}

ScreenPlace DesktopWindowPlace(const WindowSpec &windowSpec, int scale) {
  const ScreenPlace wanted{windowSpec.Left * scale, windowSpec.Top * scale};
  const std::optional<ScreenArea> usable = UsableArea(windowSpec);
  if (!usable)
    return wanted;
  return PlaceInside(wanted, {windowSpec.ClientWidth * scale, windowSpec.ClientHeight * scale},
                     *usable);
}

} // namespace kelmo::sdl
