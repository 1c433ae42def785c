#include "backends/sdl/reporter.h"

#include "backends/sdl/modal_owner.h"
#include "backends/sdl/x11_handles.h"
#include "os/x11/message_box_picture.h"
#include "os/x11/x11_message_box.h"
#include "platform/errors/platform_error.h"
#include "platform/text/printable_text.h"

#include <SDL.h>

#include <cstdio>
#include <string_view>

namespace kelmo::sdl {

using namespace platform;

namespace {
constexpr const char *Title = "Kelmo";

// A message box needs a display: none without video, and the headless
// drivers have nowhere to show one.
bool DisplayPresent() {
  if (!SDL_WasInit(SDL_INIT_VIDEO))
    return false;
  const char *driver = SDL_GetCurrentVideoDriver();
  if (!driver)
    return false;
  std::string_view name(driver);
  return name != "dummy" && name != "offscreen";
}
} // namespace

void Reporter::Report(const PlatformError &error) {
  std::fprintf(stderr, "kelmo: %s\n", PrintableText(error.what()).c_str());
  std::fflush(stderr);
  if (!DisplayPresent() || ShowOwnBox(error.what()))
    return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, Title, error.what(),
                           Owner ? Owner->Handle() : nullptr);
}

// SDL's own box blocks the program until it is answered, the game's window
// frozen meanwhile; this one lets the window live on while it waits.
bool Reporter::ShowOwnBox(const char *message) {
  if (!Owner || !Text)
    return false;
  MessageBoxPicture picture = DrawMessageBox(*Text, message);
  std::optional<X11Handles> x11 = X11HandlesOf(Owner->Handle());
  if (!x11)
    return false;
  X11MessageBox box;
  if (!box.Show(x11->Connection, x11->Window, AreaOf(Owner->Handle()), Title, picture))
    return false;
  while (box.Open())
    Owner->KeepAliveWhileModal();
  return !box.Failed();
}

} // namespace kelmo::sdl
