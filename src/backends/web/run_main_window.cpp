#include "platform/driver/main_window.h"

#include "backends/web/canvas_text_rasterizer.h"
#include "backends/web/page.h"
#include "backends/web/page_process_host.h"
#include "backends/web/page_reporter.h"
#include "backends/web/page_window.h"
#include "backends/web/web_media_player.h"
#include "platform/drawing/canvas.h"
#include "platform/driver/farewell_player.h"
#include "platform/driver/form_driver.h"
#include "platform/driver/form_events.h"
#include "platform/media/bitmap.h"
#include "platform/services/mersenne_random.h"
#include "platform/services/seconds_clock.h"

namespace kelmo::platform {

// The page's canvas is the game's window: the caption and the place on the
// desktop have no meaning here, the page's title says "Kelmo".
int RunMainWindow(const WindowSpec &windowSpec, const Bitmap &icon, const FormFactory &makeForm) {
  CanvasTextRasterizer text;
  Canvas canvas(windowSpec.ClientWidth, windowSpec.ClientHeight, text);
  PageReporter reporter;
  WebMediaPlayer sound;
  FarewellPlayer player(sound, reporter);
  SecondsClock clock;
  MersenneRandom random;
  PageProcessHost host;
  FormDriver driver(canvas, reporter, host);
  std::unique_ptr<FormEvents> form = makeForm({canvas, player, clock, random, host, driver});

  PageWindow page(canvas, text, clock, driver);
  if (!icon.Empty())
    kelmo_set_icon(icon.Row(0), icon.GetWidth(), icon.GetHeight());
  host.SetPage(&page);
  clock.SetHeartbeat(&driver);
  driver.SetForm(form.get());
  driver.SetPort(&page);
  driver.SetFarewellPlayer(&player);
  driver.Start();
  driver.Run();
  return 0;
}

} // namespace kelmo::platform
