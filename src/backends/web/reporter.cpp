#include "backends/web/reporter.h"

#include "backends/web/not_loaded.h"
#include "backends/web/page.h"
#include "platform/driver/platform_error.h"
#include "platform/services/speaker.h"

namespace kelmo::platform {

void PageReporter::Report(const PlatformError &error) {
  kelmo_report_error(error.what());
  Voice.Say(web::NotLoadedSentence(error.what()), Urgency::Assertive);
}

} // namespace kelmo::platform
