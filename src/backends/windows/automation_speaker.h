#pragma once

#include "platform/services/narration_setting.h"
#include "platform/services/speaker.h"

#include <functional>

namespace kelmo::windows {

class Announcer;

// The narration on Windows: each sentence is announced on the game's window
// (UI Automation), while a screen reader runs or the player's setting asks
// for it; "off" never announces. Before the window is there, nothing is.
class AutomationSpeaker : public platform::Speaker {
public:
  // Whether a screen reader runs, asked each time the narration asks
  // whether anyone listens (the system keeps the flag: asking is cheap).
  using ScreenReaderProbe = std::function<bool()>;

  AutomationSpeaker(platform::NarrationSetting setting, ScreenReaderProbe screenReaderRuns);

  void SetAnnouncer(Announcer *announcer) { Target = announcer; }

  bool Listening() const override;
  void Say(const std::string &sentence, platform::Urgency urgency) override;

private:
  const platform::NarrationSetting Setting;
  const ScreenReaderProbe ScreenReaderRuns;
  Announcer *Target = nullptr;
};

// Whether Windows says a screen reader runs (SPI_GETSCREENREADER, which
// Narrator, NVDA and JAWS set).
bool WindowsScreenReaderRuns();

} // namespace kelmo::windows
