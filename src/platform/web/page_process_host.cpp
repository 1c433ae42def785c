/*
 * Ends the game by stopping the page and then waiting forever, since the caller must not get
 * control back.
 */
#include "platform/web/page_process_host.h"

#include "platform/web/application.h"
#include "platform/web/page.h"

namespace kelmo::platform {

void PageProcessHost::EndProcess(int) {
  // End does not return, so what follows runs only without a Page.
  if (Page)
    Page->End();
  kelmo_page_ended();
  for (;;)
    kelmo_wait_forever();
}

} // namespace kelmo::platform
