/*
 * Passes sentences to the announcer while narration is wanted. Say asks Listening afresh each
 * time, so a change in the probe's answer takes effect at the next sentence.
 */
#include "backends/windows/automation_speaker.h"

#include "backends/windows/window_automation.h"
#include "backends/windows/windows_api.h"
#include "platform/services/narration_choice.h"

#include <utility>

namespace kelmo::windows {

AutomationSpeaker::AutomationSpeaker(platform::NarrationSetting setting,
                                     ScreenReaderProbe screenReaderRuns)
    : Setting(setting), ScreenReaderRuns(std::move(screenReaderRuns)) {}

bool AutomationSpeaker::Listening() const {
  const bool askSystem = Setting == platform::NarrationSetting::Auto;
  // The order matters: the probe runs only with a target set and the setting on Auto; otherwise
  // false stands in for its answer.
  return Target != nullptr && platform::SpeaksNarration(Setting, askSystem && ScreenReaderRuns());
}

void AutomationSpeaker::Say(const std::string &sentence, platform::Urgency urgency) {
  if (Listening())
    Target->Announce(sentence, urgency);
}

bool WindowsScreenReaderRuns() {
  BOOL running = FALSE;
  return SystemParametersInfoW(SPI_GETSCREENREADER, 0, &running, 0) && running;
}

} // namespace kelmo::windows
