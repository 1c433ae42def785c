#include "platform/sdl/stderr_message_box_reporter.h"

#include "platform/platform_error.h"

#include <SDL.h>

#include <cstdio>
#include <string_view>

namespace kelmo::platform {

namespace {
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

void StderrMessageBoxReporter::Report(const PlatformError &error) {
  std::fprintf(stderr, "kelmo: %s\n", error.what());
  std::fflush(stderr);
  if (DisplayPresent())
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Kelmo", error.what(), Parent);
}

} // namespace kelmo::platform
