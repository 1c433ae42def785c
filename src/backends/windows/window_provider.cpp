/*
 * A reference-counted COM object that answers UI Automation's questions about the window. The
 * announcing side stores a sentence and its urgency together, and property queries later read them
 * back as the name and the live setting. Those two fields are the only state that changes besides
 * the reference count, and one mutex guards them. What is not answered here is left to the host
 * provider, which is looked up from the window handle on request.
 */
#include "backends/windows/window_provider.h"

#include <oleauto.h>

namespace kelmo::windows {

namespace {

// UI Automation's numbers, which not every mingw-w64 header names.
constexpr PROPERTYID ControlTypeProperty = 30003;
constexpr PROPERTYID NameProperty = 30005;
constexpr PROPERTYID IsKeyboardFocusableProperty = 30009;
constexpr PROPERTYID LiveSettingProperty = 30135;
constexpr long PaneControlType = 50033;

constexpr wchar_t GameName[] = L"Kelmo";

} // namespace

WindowProvider::WindowProvider(HWND window, AutomationCalls::HostProviderFromHwndCall hostProvider)
    : Window(window), HostProvider(hostProvider) {}

void WindowProvider::SetAnnouncement(const std::wstring &text, Live live) {
  std::lock_guard<std::mutex> guard(Lock);
  Announcement = text;
  LiveSetting = live;
}

std::wstring WindowProvider::Name() const {
  // Returns a copy made under the lock, so the caller's text stays whole if a new sentence arrives
  // meanwhile.
  std::lock_guard<std::mutex> guard(Lock);
  return Announcement.empty() ? GameName : Announcement;
}

HRESULT STDMETHODCALLTYPE WindowProvider::QueryInterface(REFIID id, void **object) {
  if (object == nullptr)
    return E_POINTER;
  if (IsEqualIID(id, IID_IUnknown) || IsEqualIID(id, __uuidof(IRawElementProviderSimple))) {
    *object = static_cast<IRawElementProviderSimple *>(this);
    // The pointer handed out carries its own reference, which the caller must release.
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE WindowProvider::AddRef() {
  return static_cast<ULONG>(InterlockedIncrement(&References));
}

ULONG STDMETHODCALLTYPE WindowProvider::Release() {
  // The count starts at 1 for the creator, so creating and then releasing once destroys the
  // object. The result is kept in a local because no member may be read after the delete.
  const LONG left = InterlockedDecrement(&References);
  if (left == 0)
    delete this;
  return static_cast<ULONG>(left);
}

HRESULT STDMETHODCALLTYPE WindowProvider::get_ProviderOptions(ProviderOptions *options) {
  if (options == nullptr)
    return E_POINTER;
  *options = ProviderOptions_ServerSideProvider;
  return S_OK;
}

HRESULT STDMETHODCALLTYPE WindowProvider::GetPatternProvider(PATTERNID, IUnknown **provider) {
  if (provider == nullptr)
    return E_POINTER;
  *provider = nullptr; // no patterns: the game is played with its keys
  return S_OK;
}

HRESULT STDMETHODCALLTYPE WindowProvider::GetPropertyValue(PROPERTYID property, VARIANT *value) {
  if (value == nullptr)
    return E_POINTER;
  VariantInit(value); // VT_EMPTY: the host's answer stands
  // The lock is not taken around the whole switch: Name() takes it itself, and a std::mutex must
  // not be locked twice by one thread.
  switch (property) {
  case NameProperty:
    value->vt = VT_BSTR;
    // The string is a fresh copy that passes to the caller with the VARIANT, to be freed by
    // clearing it.
    value->bstrVal = SysAllocString(Name().c_str());
    return value->bstrVal != nullptr ? S_OK : E_OUTOFMEMORY;
  case ControlTypeProperty:
    value->vt = VT_I4;
    value->lVal = PaneControlType;
    return S_OK;
  case IsKeyboardFocusableProperty:
    value->vt = VT_BOOL;
    value->boolVal = VARIANT_TRUE;
    return S_OK;
  case LiveSettingProperty: {
    std::lock_guard<std::mutex> guard(Lock);
    value->vt = VT_I4;
    // The enumerators carry UI Automation's own values, so the cast is enough: Assertive is
    // reported as 2.
    value->lVal = static_cast<long>(LiveSetting);
    return S_OK;
  }
  default:
    return S_OK;
  }
}

HRESULT STDMETHODCALLTYPE
WindowProvider::get_HostRawElementProvider(IRawElementProviderSimple **host) {
  if (host == nullptr)
    return E_POINTER;
  *host = nullptr;
  // The window's own provider carries what the system knows of it (its
  // place, its frame); without the call there is none.
  return HostProvider != nullptr ? HostProvider(Window, host) : S_OK;
}

} // namespace kelmo::windows
