/*
 * Ending the process stops the page's input, then waits forever, so control never returns to the
 * caller.
 */
#include "backends/web/process_host.h"

#include "backends/web/page.h"
#include "backends/web/window.h"

namespace kelmo::web {

using namespace platform;

void ProcessHost::EndProcess(int) {
  if (Page)
    Page->End();
  kelmo_page_ended();
  for (;;)
    kelmo_wait_forever();
}

} // namespace kelmo::web
