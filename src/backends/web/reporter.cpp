/*
 * A failure is shown on the page first, then spoken as an assertive sentence if a speaker has been
 * set.
 */
#include "backends/web/reporter.h"

#include "backends/web/not_loaded.h"
#include "backends/web/page.h"
#include "platform/errors/platform_error.h"
#include "platform/services/speaker.h"

namespace kelmo::web {

using namespace platform;

void Reporter::Report(const PlatformError &error) {
  kelmo_report_error(error.what());
  if (Voice != nullptr)
    Voice->Say(NotLoadedSentence(error.what()), Urgency::Assertive);
}

} // namespace kelmo::web
