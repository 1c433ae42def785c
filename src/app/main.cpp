#include "app/form.h"
#include "app/main_window.h"
#include "art/window_icon.h"
#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/exit_process_host.h"
#include "platform/mersenne_random.h"
#include "platform/sdl_media_player.h"
#include "platform/sdl_video.h"
#include "platform/stderr_message_box_reporter.h"
#include "platform/system_clock.h"
#include "platform/ttf_text_rasterizer.h"

#include <cstdio>
#include <exception>

using namespace kelmo;

int main() {
  try {
    platform::SdlVideo video;
    platform::TtfTextRasterizer text;
    platform::Canvas canvas(TForm1::ClientWidth, TForm1::ClientHeight, text);
    platform::SdlMediaPlayer player;
    platform::SystemClock clock;
    platform::MersenneRandom random;
    platform::ExitProcessHost host;
    platform::StderrMessageBoxReporter reporter;
    TForm1 form(FormServices{canvas, player, clock, random, host});

    platform::Application application(MainWindowSpec(), canvas, form, reporter);
    application.SetIcon(art::WindowIcon());
    reporter.SetParent(application.Window());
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
