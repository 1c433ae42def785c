/*
 * Sets up what the game runs on, then runs its event loop until that ends. The form is made from
 * the services, and the application then joins window, form and reporter. The reporter and the
 * clock are given the application only once it exists, but before Start runs the form's first
 * handlers.
 */
#include "platform/main_window.h"

#include "platform/canvas.h"
#include "platform/form_events.h"
#include "platform/mersenne_random.h"
#include "platform/sdl/application.h"
#include "platform/sdl/exit_process_host.h"
#include "platform/sdl/sdl_media_player.h"
#include "platform/sdl/sdl_video.h"
#include "platform/sdl/stderr_message_box_reporter.h"
#include "platform/sdl/ttf_text_rasterizer.h"
#include "platform/system_clock.h"

#include <cstdio>
#include <exception>

namespace kelmo::platform {

int RunMainWindow(const WindowSpec &windowSpec, const Bitmap &icon, const FormFactory &makeForm) {
  try {
    // Locals are destroyed in reverse order, so the application, whose destructor still uses the
    // canvas, goes before it.
    SdlVideo video;
    TtfTextRasterizer text;
    Canvas canvas(windowSpec.ClientWidth, windowSpec.ClientHeight, text);
    SdlMediaPlayer player;
    SystemClock clock;
    MersenneRandom random;
    ExitProcessHost host;
    StderrMessageBoxReporter reporter;
    std::unique_ptr<FormEvents> form = makeForm({canvas, player, clock, random, host});

    Application application(windowSpec, canvas, *form, reporter);
    application.SetIcon(icon);
    application.SetPlayer(&player);
    reporter.SetOwner(&application, &text);
    clock.SetHeartbeat(&application);
    application.Start();
    application.Run();
  } catch (const std::exception &error) {
    // Only the set-up can get here: the display or the text renderer is missing.
    std::fprintf(stderr, "kelmo: %s\n", error.what());
    return 1;
  }
  return 0;
}

} // namespace kelmo::platform
