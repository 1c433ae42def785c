#include "platform/main_window.h"

#include "platform/canvas.h"
#include "platform/form_events.h"
#include "platform/mersenne_random.h"
#include "platform/windows/game_window.h"
#include "platform/windows/gdi_text_rasterizer.h"
#include "platform/windows/local_time_clock.h"
#include "platform/windows/message_box_reporter.h"
#include "platform/windows/play_sound_media_player.h"
#include "platform/windows/wide_text.h"
#include "platform/windows/windows_process_host.h"

#include <cstdio>
#include <exception>

namespace kelmo::platform {

int RunMainWindow(const WindowSpec &windowSpec, const Bitmap &icon, const FormFactory &makeForm) {
  try {
    GdiTextRasterizer text;
    Canvas canvas(windowSpec.ClientWidth, windowSpec.ClientHeight, text);
    PlaySoundMediaPlayer player;
    LocalTimeClock clock;
    MersenneRandom random;
    WindowsProcessHost host;
    MessageBoxReporter reporter;
    std::unique_ptr<FormEvents> form = makeForm({canvas, player, clock, random, host});

    GameWindow window(windowSpec, canvas, *form, reporter, host);
    window.SetIcon(icon);
    reporter.SetOwner(window.Handle());
    clock.SetHeartbeat(&window);
    window.Start();
    window.Run();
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
