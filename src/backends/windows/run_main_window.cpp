#include "platform/driver/main_window.h"

#include "backends/windows/game_window.h"
#include "backends/windows/gdi_text_rasterizer.h"
#include "backends/windows/message_box_reporter.h"
#include "backends/windows/play_sound_media_player.h"
#include "backends/windows/wide_text.h"
#include "backends/windows/windows_process_host.h"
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
    GdiTextRasterizer text;
    Canvas canvas(windowSpec.ClientWidth, windowSpec.ClientHeight, text);
    MessageBoxReporter reporter;
    PlaySoundMediaPlayer sound;
    FarewellPlayer player(sound, reporter);
    SecondsClock clock;
    MersenneRandom random;
    WindowsProcessHost host;
    FormDriver driver(canvas, reporter, host);
    std::unique_ptr<FormEvents> form = makeForm({canvas, player, clock, random, host, driver});

    GameWindow window(windowSpec, canvas, driver);
    window.SetIcon(icon);
    reporter.SetOwner(window.Handle());
    clock.SetHeartbeat(&driver);
    driver.SetForm(form.get());
    driver.SetPort(&window);
    driver.SetFarewellPlayer(&player);
    driver.Start();
    driver.Run();
  } catch (const std::exception &error) {
    // Only the set-up can get here: no window or no text renderer. A program
    // started from Explorer has no console, so the box says it too.
    std::fprintf(stderr, "kelmo: %s\n", error.what());
    MessageBoxW(nullptr, WideText(error.what()).c_str(), L"Kelmo", MB_OK | MB_ICONERROR);
    return 1;
  }
  return 0;
}

} // namespace kelmo::platform
