#include "platform/driver/main_window.h"

#include "backends/windows/automation_speaker.h"
#include "backends/windows/media_player.h"
#include "backends/windows/process_host.h"
#include "backends/windows/reporter.h"
#include "backends/windows/text_rasterizer.h"
#include "backends/windows/wide_text.h"
#include "backends/windows/window.h"
#include "backends/windows/window_automation.h"
#include "platform/drawing/canvas.h"
#include "platform/driver/game_session.h"
#include "platform/services/narration_setting.h"

#include <cstdio>
#include <exception>

namespace kelmo::platform {

int RunMainWindow(const WindowSpec &windowSpec, const Bitmap &icon, const FormFactory &makeForm) {
  try {
    GdiTextRasterizer text;
    Canvas canvas(windowSpec.ClientWidth, windowSpec.ClientHeight, text);
    MessageBoxReporter reporter;
    PlaySoundMediaPlayer sound;
    WindowsProcessHost host;
    // Heard only while a screen reader runs, or when the player asks for it.
    windows::AutomationSpeaker speaker(NarrationSettingFromEnvironment(),
                                       windows::WindowsScreenReaderRuns);
    GameSession game({canvas, sound, reporter, host, speaker}, makeForm);

    GameWindow window(windowSpec, canvas, game.Driver);
    window.SetIcon(icon);
    reporter.SetOwner(window.Handle());
    speaker.SetAnnouncer(&window.Automation());
    game.Run(window);
    speaker.SetAnnouncer(nullptr); // the window goes first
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
