#include "platform/driver/main_window.h"

#include "backends/sdl/desktop_scale_setting.h"
#include "backends/sdl/exit_process_host.h"
#include "backends/sdl/sdl_media_player.h"
#include "backends/sdl/sdl_video.h"
#include "backends/sdl/sdl_window.h"
#include "backends/sdl/stderr_message_box_reporter.h"
#include "backends/sdl/ttf_text_rasterizer.h"
#include "platform/drawing/canvas.h"
#include "platform/driver/farewell_player.h"
#include "platform/driver/form_driver.h"
#include "platform/driver/form_events.h"
#include "platform/services/mersenne_random.h"
#include "platform/services/seconds_clock.h"

#include <cstdio>
#include <exception>

namespace kelmo::platform {

int RunMainWindow(const WindowSpec &windowSpec, const Bitmap &icon, const FormFactory &makeForm) {
  try {
    SdlVideo video;
    TtfTextRasterizer text;
    Canvas canvas(windowSpec.ClientWidth, windowSpec.ClientHeight, text);
    StderrMessageBoxReporter reporter;
    SdlMediaPlayer sound;
    FarewellPlayer player(sound, reporter);
    SecondsClock clock;
    MersenneRandom random;
    ExitProcessHost host;
    FormDriver driver(canvas, reporter, host);
    std::unique_ptr<FormEvents> form = makeForm({canvas, player, clock, random, host, driver});

    SdlWindow window(windowSpec, canvas, driver, DesktopScaleSetting(windowSpec));
    window.SetIcon(icon);
    reporter.SetOwner(&window, &text);
    clock.SetHeartbeat(&driver);
    driver.SetForm(form.get());
    driver.SetPort(&window);
    driver.SetFarewellPlayer(&player);
    driver.Start();
    driver.Run();
  } catch (const std::exception &error) {
    // Only the set-up can get here: the display or the text renderer is missing.
    std::fprintf(stderr, "kelmo: %s\n", error.what());
    return 1;
  }
  return 0;
}

} // namespace kelmo::platform
