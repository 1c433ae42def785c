#pragma once

#include <functional>

namespace kelmo::platform {

class PlatformError;

// Shows a platform failure to the player the way a desktop program does.
class ErrorReporter {
public:
  virtual ~ErrorReporter() = default;
  virtual void Report(const PlatformError &error) = 0;
};

// Runs one event handler. A PlatformError ends the handler where it was
// thrown; it is reported and the caller goes on with the next event.
void RunHandler(ErrorReporter &reporter, const std::function<void()> &handler);

} // namespace kelmo::platform
