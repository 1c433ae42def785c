#pragma once

#include "platform/driver/error_report.h"

namespace kelmo::platform {

class Speaker;

// Reports a failure as one line under the canvas and in the browser's
// console, "kelmo: <file>: <reason>", and says it through the speaker
// ("Not loaded: <file>: <reason>"); the game goes on beside it.
class PageReporter : public ErrorReporter {
public:
  explicit PageReporter(Speaker &speaker) : Voice(speaker) {}
  void Report(const PlatformError &error) override;

private:
  Speaker &Voice;
};

} // namespace kelmo::platform
