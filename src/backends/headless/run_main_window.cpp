#include "platform/driver/main_window.h"

#include "backends/headless/media_player.h"
#include "backends/headless/process_host.h"
#include "backends/headless/reporter.h"
#include "backends/headless/speaker.h"
#include "backends/headless/text_rasterizer.h"
#include "backends/headless/window.h"
#include "platform/drawing/canvas.h"
#include "platform/driver/game_session.h"
#include "platform/services/narration_setting.h"

#include <cstdio>
#include <exception>

namespace kelmo::platform {

// The entry's duty: build the backend's pieces (text, canvas, reporter,
// sound, process host, speaker), make the form on them through a GameSession, open
// the window on the session's driver, and run until the form ends the
// process or the window's input ends. A set-up that fails is said on the
// error stream with status 1. Here the window has no caption, place or icon
// to show; events come from standard input, the screen's digests, the cues
// and the narration's sentences go to standard output.
int RunMainWindow(const WindowSpec &windowSpec, const Bitmap &, const FormFactory &makeForm) {
  try {
    HeadlessTextRasterizer text;
    Canvas canvas(windowSpec.ClientWidth, windowSpec.ClientHeight, text);
    HeadlessReporter reporter;
    HeadlessMediaPlayer sound(stdout);
    HeadlessProcessHost host(stdout);
    headless::LineSpeaker speaker(stdout, NarrationSettingFromEnvironment());
    GameSession game({canvas, sound, reporter, host, speaker}, makeForm);

    HeadlessWindow window(canvas, game.Driver, stdin, stdout);
    game.Run(window);
  } catch (const std::exception &error) {
    std::fprintf(stderr, "kelmo: %s\n", error.what());
    return 1;
  }
  return 0;
}

} // namespace kelmo::platform
