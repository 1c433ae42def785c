#pragma once

#include "platform/errors/error_report.h"
#include "platform/services/speaker.h"

namespace kelmo::web {

// Reports a failure as one line under the canvas and in the browser's
// console, "kelmo: <file>: <reason>", and says it through the speaker
// ("Not loaded: <file>: <reason>"); the game goes on beside it.
class Reporter : public platform::ErrorReporter {
public:
  // The page's speaker, once the page is up; before it a failure is only
  // shown and logged.
  void SetSpeaker(platform::Speaker *speaker) { Voice = speaker; }
  void Report(const platform::PlatformError &error) override;

private:
  platform::Speaker *Voice = nullptr;
};

} // namespace kelmo::web
