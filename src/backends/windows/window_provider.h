#pragma once

#include "backends/windows/automation_calls.h"

#include <mutex>
#include <string>

namespace kelmo::windows {

// The game's window as UI Automation sees it: a pane named "Kelmo" whose
// name, between announcements, is the latest sentence, and whose live
// setting says how that sentence may cut in. Screen readers ask for it
// through WM_GETOBJECT; it is a COM object, counted by its references.
class WindowProvider final : public IRawElementProviderSimple {
public:
  // How a live region's change may interrupt the reader (UIA's LiveSetting).
  enum class Live { Off = 0, Polite = 1, Assertive = 2 };

  WindowProvider(HWND window, AutomationCalls::HostProviderFromHwndCall hostProvider);
  WindowProvider(const WindowProvider &) = delete;
  WindowProvider &operator=(const WindowProvider &) = delete;

  // The text a live region's change tells, and how.
  void SetAnnouncement(const std::wstring &text, Live live);
  std::wstring Name() const;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void **object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions *options) override;
  HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID pattern, IUnknown **provider) override;
  HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID property, VARIANT *value) override;
  HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple **host) override;

private:
  ~WindowProvider() = default;

  const HWND Window;
  const AutomationCalls::HostProviderFromHwndCall HostProvider;
  LONG References = 1;
  mutable std::mutex Lock; // screen readers may ask from another thread
  std::wstring Announcement;
  Live LiveSetting = Live::Polite;
};

} // namespace kelmo::windows
