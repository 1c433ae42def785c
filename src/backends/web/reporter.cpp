#include "backends/web/reporter.h"

#include "backends/web/page.h"
#include "backends/web/page_news.h"
#include "platform/errors/platform_error.h"

namespace kelmo::web {

using namespace platform;

void Reporter::Report(const PlatformError &error) {
  kelmo_report_error(error.what());
  Announce(PageNews().FileNotLoaded(error.what()));
}

} // namespace kelmo::web
