#pragma once

#include "platform/error_report.h"

struct SDL_Window;

namespace kelmo::platform {

// Reports a failure as a desktop program does: always one line on stderr,
// "kelmo: <file>: <reason>", and a modal message box over the game's window
// when there is a real display to show it on.
class StderrMessageBoxReporter : public ErrorReporter {
public:
  void Report(const PlatformError &error) override;
  // The window the message box belongs to; it may stay unset.
  void SetParent(SDL_Window *window) { Parent = window; }

private:
  SDL_Window *Parent = nullptr;
};

} // namespace kelmo::platform
