#include "platform/web/page_reporter.h"

#include "platform/platform_error.h"
#include "platform/web/page.h"

namespace kelmo::platform {

void PageReporter::Report(const PlatformError &error) {
  kelmo_report_error(error.what());
}

} // namespace kelmo::platform
