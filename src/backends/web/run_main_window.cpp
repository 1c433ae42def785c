#include "platform/driver/main_window.h"

#include "backends/web/media_player.h"
#include "backends/web/page.h"
#include "backends/web/process_host.h"
#include "backends/web/reporter.h"
#include "backends/web/speaker.h"
#include "backends/web/text_rasterizer.h"
#include "backends/web/window.h"
#include "platform/drawing/canvas.h"
#include "platform/driver/game_session.h"
#include "platform/media/bitmap.h"
#include "platform/services/narration_setting.h"

namespace kelmo::platform {

// The page's canvas is the game's window: the caption and the place on the
// desktop have no meaning here, the page's title says "Kelmo".
int RunMainWindow(const WindowSpec &windowSpec, const Bitmap &icon, const FormFactory &makeForm) {
  CanvasTextRasterizer text;
  Canvas canvas(windowSpec.ClientWidth, windowSpec.ClientHeight, text);
  web::PageSpeaker speaker(NarrationSettingFromEnvironment());
  PageReporter reporter(speaker);
  WebMediaPlayer sound;
  PageProcessHost host;
  GameSession game({canvas, sound, reporter, host, speaker}, makeForm);

  PageWindow page(canvas, text, game.Time, game.Driver);
  if (!icon.Empty())
    kelmo_set_icon(icon.Row(0), icon.GetWidth(), icon.GetHeight());
  host.SetPage(&page);
  game.Run(page);
  return 0;
}

} // namespace kelmo::platform
