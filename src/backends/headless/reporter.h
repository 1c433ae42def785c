#pragma once

#include "platform/errors/error_report.h"

namespace kelmo::headless {

// The reporter's duty: show a platform failure to the player, once, naming
// the file, and return so the game goes on. Here the player is whoever
// reads the error stream: "kelmo: <file>: <reason>".
class Reporter : public platform::ErrorReporter {
public:
  void Report(const platform::PlatformError &error) override;
};

} // namespace kelmo::headless
