#pragma once

#include "backends/windows/windows_api.h"

#include <ole2.h>
#include <uiautomationcore.h>

namespace kelmo::windows {

// The UI Automation functions the game's window uses, found in
// UIAutomationCore.dll when first needed, so the program still starts where
// one is missing (older Windows, Wine). UiaRaiseNotificationEvent came with
// Windows 10 (1709); where it is missing the window raises a live region
// instead. Tests hand in their own.
struct AutomationCalls {
  using ReturnRawElementProviderCall = LRESULT(WINAPI *)(HWND, WPARAM, LPARAM,
                                                         IRawElementProviderSimple *);
  using HostProviderFromHwndCall = HRESULT(WINAPI *)(HWND, IRawElementProviderSimple **);
  using RaiseNotificationEventCall = HRESULT(WINAPI *)(IRawElementProviderSimple *, int kind,
                                                       int processing, BSTR displayString,
                                                       BSTR activityId);
  using RaiseAutomationEventCall = HRESULT(WINAPI *)(IRawElementProviderSimple *, EVENTID);
  using NotifyWinEventCall = void(WINAPI *)(DWORD event, HWND, LONG objectId, LONG childId);

  ReturnRawElementProviderCall ReturnRawElementProvider = nullptr;
  HostProviderFromHwndCall HostProviderFromHwnd = nullptr;
  RaiseNotificationEventCall RaiseNotificationEvent = nullptr;
  RaiseAutomationEventCall RaiseAutomationEvent = nullptr;
  NotifyWinEventCall NotifyWinEvent = nullptr;
};

// The system's, from UIAutomationCore.dll and user32.dll; any it lacks stays
// empty. The library stays loaded for the life of the process.
AutomationCalls SystemAutomationCalls();

} // namespace kelmo::windows
