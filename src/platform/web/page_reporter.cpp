/*
 * Passes a failure's text to the page as an error, then announces it in the wording that PageNews
 * gives.
 */
#include "platform/web/page_reporter.h"

#include "platform/platform_error.h"
#include "platform/web/page.h"
#include "platform/web/page_news.h"

namespace kelmo::platform {

void PageReporter::Report(const PlatformError &error) {
  kelmo_report_error(error.what());
  Announce(PageNews().FileNotLoaded(error.what()));
}

} // namespace kelmo::platform
