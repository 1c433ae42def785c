#include "platform/driver/main_window.h"

#include "backends/sdl/desktop_scale_setting.h"
#include "backends/sdl/media_player.h"
#include "backends/sdl/process_host.h"
#include "backends/sdl/reporter.h"
#include "backends/sdl/screen_reader_flag.h"
#include "backends/sdl/sdl_video.h"
#include "backends/sdl/speech_dispatcher_speaker.h"
#include "backends/sdl/text_rasterizer.h"
#include "backends/sdl/window.h"
#include "platform/drawing/canvas.h"
#include "platform/driver/game_session.h"
#include "platform/services/narration_setting.h"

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
    ExitProcessHost host;
    // Heard only while a screen reader runs, or when the player asks for it.
    sdl::SpeechDispatcherSpeaker speaker(NarrationSettingFromEnvironment(),
                                         sdl::DesktopScreenReaderRuns);
    GameSession game({canvas, sound, reporter, host, speaker}, makeForm);

    SdlWindow window(windowSpec, canvas, game.Driver, DesktopScaleSetting(windowSpec));
    window.SetIcon(icon);
    reporter.SetOwner(&window, &text);
    game.Run(window);
  } catch (const std::exception &error) {
    // Only the set-up can get here: the display or the text renderer is missing.
    std::fprintf(stderr, "kelmo: %s\n", error.what());
    return 1;
  }
  return 0;
}

} // namespace kelmo::platform
