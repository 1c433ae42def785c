#include "platform/main_window.h"

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/form_events.h"
#include "platform/mersenne_random.h"
#include "platform/web/application.h"
#include "platform/web/canvas_text_rasterizer.h"
#include "platform/web/page.h"
#include "platform/web/page_clock.h"
#include "platform/web/page_process_host.h"
#include "platform/web/page_reporter.h"
#include "platform/web/web_media_player.h"

namespace kelmo::platform {

// The page's canvas is the game's window: the caption and the place on the
// desktop have no meaning here, the page's title says "Kelmo".
int RunMainWindow(const WindowSpec &windowSpec, const Bitmap &icon, const FormFactory &makeForm) {
  CanvasTextRasterizer text;
  Canvas canvas(windowSpec.ClientWidth, windowSpec.ClientHeight, text);
  WebMediaPlayer player;
  PageClock clock;
  MersenneRandom random;
  PageProcessHost host;
  PageReporter reporter;
  std::unique_ptr<FormEvents> form = makeForm({canvas, player, clock, random, host});

  Application application(canvas, *form, reporter);
  if (!icon.Empty())
    kelmo_set_icon(icon.Row(0), icon.GetWidth(), icon.GetHeight());
  host.SetPage(&application);
  clock.SetHeartbeat(&application);
  application.Start();
  application.Run();
}

} // namespace kelmo::platform
