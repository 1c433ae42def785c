/*
 * Looks up Windows functions by name at run time. One that is not found stays null, so callers
 * must test each pointer before calling it.
 */
#include "backends/windows/automation_calls.h"

namespace kelmo::windows {

namespace {

template <typename Function> Function Find(HMODULE library, const char *name) {
  if (library == nullptr)
    return nullptr;
  FARPROC found = GetProcAddress(library, name);
  // The step through a plain function pointer avoids compiler warnings about casting between
  // unlike function types.
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
}

} // namespace

AutomationCalls SystemAutomationCalls() {
  // Searches only the system folder. If loading fails, Find turns the null handle into null
  // pointers.
  HMODULE core = LoadLibraryExW(L"UIAutomationCore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  AutomationCalls calls;
  calls.ReturnRawElementProvider =
      Find<AutomationCalls::ReturnRawElementProviderCall>(core, "UiaReturnRawElementProvider");
  calls.HostProviderFromHwnd =
      Find<AutomationCalls::HostProviderFromHwndCall>(core, "UiaHostProviderFromHwnd");
  calls.RaiseNotificationEvent =
      Find<AutomationCalls::RaiseNotificationEventCall>(core, "UiaRaiseNotificationEvent");
  calls.RaiseAutomationEvent =
      Find<AutomationCalls::RaiseAutomationEventCall>(core, "UiaRaiseAutomationEvent");
  // GetModuleHandleW neither loads the library nor adds a reference to it.
  calls.NotifyWinEvent =
      Find<AutomationCalls::NotifyWinEventCall>(GetModuleHandleW(L"user32.dll"), "NotifyWinEvent");
  return calls;
}

} // namespace kelmo::windows
