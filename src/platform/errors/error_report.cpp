/*
 * Turns a PlatformError into a report; exceptions of other types pass through to the caller.
 */
#include "platform/errors/error_report.h"

#include "platform/errors/platform_error.h"

namespace kelmo::platform {

void RunHandler(ErrorReporter &reporter, const std::function<void()> &handler) {
  try {
    handler();
  } catch (const PlatformError &error) {
    reporter.Report(error);
  }
}

} // namespace kelmo::platform
