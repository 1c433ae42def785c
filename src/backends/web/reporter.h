#pragma once

#include "platform/errors/error_report.h"

namespace kelmo::web {

using namespace platform;

// Reports a failure as one line under the canvas and in the browser's
// console, "kelmo: <file>: <reason>"; the game goes on beside it.
class Reporter : public ErrorReporter {
public:
  void Report(const PlatformError &error) override;
};

} // namespace kelmo::web
