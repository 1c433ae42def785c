#pragma once

#include "backends/windows/automation_calls.h"
#include "platform/services/speaker.h"

#include <string>

namespace kelmo::windows {

class WindowProvider;

// Where a sentence goes to be spoken; the speaker's seam.
class Announcer {
public:
  virtual ~Announcer() = default;
  virtual void Announce(const std::string &sentence, platform::Urgency urgency) = 0;
};

// UI Automation on the game's window: hands out the window's provider on
// WM_GETOBJECT and announces each sentence from it, as a notification
// (UiaRaiseNotificationEvent), which Narrator, NVDA and JAWS speak, or,
// where the system lacks that call, as a change of the window's live region
// (the provider's name, raised to UI Automation and to MSAA's
// EVENT_OBJECT_LIVEREGIONCHANGED).
class WindowAutomation : public Announcer {
public:
  // Where the calls come from, asked once, when first needed: a game that no
  // screen reader asks about never loads UI Automation.
  using CallSource = AutomationCalls (*)();

  explicit WindowAutomation(HWND window, CallSource calls = SystemAutomationCalls);
  ~WindowAutomation() override;
  WindowAutomation(const WindowAutomation &) = delete;
  WindowAutomation &operator=(const WindowAutomation &) = delete;

  // The answer to WM_GETOBJECT when UI Automation asks for the window's
  // provider; false for any other object, which the default procedure
  // answers.
  bool Answer(WPARAM wParam, LPARAM lParam, LRESULT &result);

  void Announce(const std::string &sentence, platform::Urgency urgency) override;

  WindowProvider &Provider();

private:
  const AutomationCalls &Calls();

  HWND Window;
  CallSource Source;
  bool Loaded = false;
  AutomationCalls Found;
  WindowProvider *Element = nullptr; // one reference ours, others the screen readers'
};

} // namespace kelmo::windows
