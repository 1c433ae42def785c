/*
 * Passes a sentence to the announcer only while narration is wanted. Under the Auto setting the
 * probe's last answer is kept in mutable fields, which lets the const Listening refresh it; under
 * other settings the probe is not called.
 */
#include "backends/windows/speaker.h"

#include "backends/windows/screen_reader_process.h"
#include "backends/windows/window_automation.h"
#include "backends/windows/windows_api.h"
#include "platform/services/narration_choice.h"

#include <utility>

namespace kelmo::windows {

namespace {
// How long the system's answer stands.
constexpr unsigned long long AnswerLifeMs = 1000;
} // namespace

Speaker::Speaker()
    : Speaker(platform::NarrationSettingFromEnvironment(), WindowsScreenReaderRuns) {}

Speaker::Speaker(platform::NarrationSetting setting, ScreenReaderProbe screenReaderRuns,
                 MillisecondClock now)
    : Setting(setting), ScreenReaderRuns(std::move(screenReaderRuns)), Now(std::move(now)) {}

unsigned long long Speaker::SystemMilliseconds() {
  return GetTickCount64();
}

bool Speaker::Listening() const {
  if (Target == nullptr)
    return false;
  if (Setting == platform::NarrationSetting::Auto) {
    const unsigned long long now = Now();
    // Asked forces the first probe whatever the clock reads. After an answer at 5000 ms, calls up
    // to 5999 reuse it and one at 6000 asks again.
    if (!Asked || now - AskedAt >= AnswerLifeMs) {
      ReaderRuns = ScreenReaderRuns();
      AskedAt = now;
      Asked = true;
    }
  }
  return platform::SpeaksNarration(Setting, ReaderRuns);
}

void Speaker::Say(const std::string &sentence, platform::Urgency urgency) {
  if (Listening())
    Target->Announce(sentence, urgency);
}

bool WindowsScreenReaderRuns() {
  BOOL running = FALSE;
  if (SystemParametersInfoW(SPI_GETSCREENREADER, 0, &running, 0) && running)
    return true;
  // The process list is walked only when the flag is unset or cannot be read.
  return ScreenReaderProcessRuns();
}

} // namespace kelmo::windows
