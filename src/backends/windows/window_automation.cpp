/*
 * Hands the window's provider to screen readers that ask for it, and turns each sentence into an
 * event raised on that same provider. Answering and announcing both fetch the system calls and the
 * provider on first use, so whichever comes first creates them, and the one provider then serves
 * until the destructor. A sentence goes out as a notification if that call was found, otherwise as
 * a live region change.
 */
#include "backends/windows/window_automation.h"

#include "backends/windows/wide_text.h"
#include "backends/windows/window_provider.h"

#include <oleauto.h>

namespace kelmo::windows {

namespace {

// UI Automation's numbers, which not every mingw-w64 header names.
constexpr LONG RootObjectId = -25; // UiaRootObjectId
constexpr EVENTID LiveRegionChangedEvent = 20024;
constexpr DWORD LiveRegionChangedWinEvent = 0x8019; // EVENT_OBJECT_LIVEREGIONCHANGED
// NotificationKind and NotificationProcessing: news of play queues after
// what the reader says; the end of the game cuts in.
constexpr int ActionCompletedKind = 2;
constexpr int OtherKind = 4;
constexpr int ProcessAll = 2;
constexpr int ProcessImportantAll = 0;

} // namespace

WindowAutomation::WindowAutomation(HWND window, CallSource calls) : Window(window), Source(calls) {}

WindowAutomation::~WindowAutomation() {
  // No provider means none was handed out. When there is one, Found is already filled, because
  // Provider() goes through Calls() to create it.
  if (Element == nullptr)
    return;
  // Screen readers holding the provider learn that the window's is gone.
  if (Found.ReturnRawElementProvider != nullptr)
    Found.ReturnRawElementProvider(Window, 0, 0, nullptr);
  // Drops only our own reference; a reader still holding one keeps the object alive after this.
  Element->Release();
}

const AutomationCalls &WindowAutomation::Calls() {
  // The flag records the lookup rather than the pointers, so a source that finds no calls is still
  // asked only once.
  if (!Loaded) {
    Found = Source();
    Loaded = true;
  }
  return Found;
}

WindowProvider &WindowAutomation::Provider() {
  if (Element == nullptr)
    Element = new WindowProvider(Window, Calls().HostProviderFromHwnd);
  return *Element;
}

bool WindowAutomation::Answer(WPARAM wParam, LPARAM lParam, LRESULT &result) {
  // The cast keeps the low 32 bits, so -25 matches whether or not lParam arrives sign-extended.
  // Testing the id first keeps requests for other objects from loading the calls.
  if (static_cast<LONG>(lParam) != RootObjectId || Calls().ReturnRawElementProvider == nullptr)
    return false;
  result = Calls().ReturnRawElementProvider(Window, wParam, lParam, &Provider());
  return true;
}

void WindowAutomation::Announce(const std::string &sentence, platform::Urgency urgency) {
  const std::wstring text = WideText(sentence);
  const bool assertive = urgency == platform::Urgency::Assertive;
  const AutomationCalls &calls = Calls();
  WindowProvider &element = Provider();
  if (calls.RaiseNotificationEvent != nullptr) {
    BSTR display = SysAllocString(text.c_str());
    BSTR activity = SysAllocString(L"Kelmo narration");
    calls.RaiseNotificationEvent(&element, assertive ? OtherKind : ActionCompletedKind,
                                 assertive ? ProcessImportantAll : ProcessAll, display, activity);
    SysFreeString(activity);
    SysFreeString(display);
    return;
  }
  // The text is stored before the events go out, since a listener reads the sentence back from the
  // provider's name.
  element.SetAnnouncement(text, assertive ? WindowProvider::Live::Assertive
                                          : WindowProvider::Live::Polite);
  if (calls.RaiseAutomationEvent != nullptr)
    calls.RaiseAutomationEvent(&element, LiveRegionChangedEvent);
  if (calls.NotifyWinEvent != nullptr)
    calls.NotifyWinEvent(LiveRegionChangedWinEvent, Window, OBJID_CLIENT, CHILDID_SELF);
}

} // namespace kelmo::windows
