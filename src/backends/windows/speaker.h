#pragma once

#include "platform/services/narration_setting.h"
#include "platform/services/speaker.h"

#include <functional>

namespace kelmo::windows {

class Announcer;

// The narration on Windows: each sentence is announced on the game's window
// (UI Automation), while a screen reader runs or the player's setting asks
// for it; "off" never announces. Before the window is there, nothing is.
class Speaker : public platform::Speaker {
public:
  // Whether a screen reader runs: asked of the system at most once a
  // second, so that a handler costs the narration no call into the system
  // while nobody listens, and a reader started during a game is heard
  // within a second.
  using ScreenReaderProbe = std::function<bool()>;
  // A steady clock in milliseconds (tests drive their own).
  using MillisecondClock = std::function<unsigned long long()>;

  // The player's setting from the environment, and the system's own answer.
  Speaker();
  Speaker(platform::NarrationSetting setting, ScreenReaderProbe screenReaderRuns,
          MillisecondClock now = SystemMilliseconds);

  void SetAnnouncer(Announcer *announcer) { Target = announcer; }

  bool Listening() const override;
  void Say(const std::string &sentence, platform::Urgency urgency) override;

  static unsigned long long SystemMilliseconds();

private:
  const platform::NarrationSetting Setting;
  const ScreenReaderProbe ScreenReaderRuns;
  const MillisecondClock Now;
  Announcer *Target = nullptr;
  mutable bool Asked = false;
  mutable unsigned long long AskedAt = 0;
  mutable bool ReaderRuns = false;
};

// Whether a screen reader runs: Windows says so (SPI_GETSCREENREADER, which
// Narrator, NVDA and JAWS set), or NVDA's, JAWS's or Narrator's program runs
// in the player's session (a reader that does not set the flag, or not yet).
bool WindowsScreenReaderRuns();

} // namespace kelmo::windows
