// Listens as a screen reader does on Windows without UI Automation
// notifications: for each live region change (EVENT_OBJECT_LIVEREGIONCHANGED)
// of the game's window it reads the window's name through UI Automation and
// prints it as one UTF-8 line. It says "listening" on standard error once
// the hook is in, and runs until it is ended.
#include <windows.h>

#include <oleauto.h>

#include <cstdio>
#include <string>

namespace {

using HUIANODE = void *; // the header that names it does not compile as C++
using NodeFromHandle = HRESULT(WINAPI *)(HWND, HUIANODE *);
using GetPropertyValue = HRESULT(WINAPI *)(HUIANODE, int, VARIANT *);
using NodeRelease = BOOL(WINAPI *)(HUIANODE);

NodeFromHandle FromHandle;
GetPropertyValue Property;
NodeRelease Release;

template <typename Function> Function Find(HMODULE library, const char *name) {
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

std::string Utf8(const wchar_t *text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string bytes(size > 0 ? static_cast<std::size_t>(size) : 1u, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
  bytes.resize(bytes.size() - 1);
  return bytes;
}

void CALLBACK Changed(HWINEVENTHOOK, DWORD, HWND window, LONG, LONG, DWORD, DWORD) {
  wchar_t className[64] = {};
  GetClassNameW(window, className, 64);
  if (std::wstring(className) != L"KelmoGameWindow")
    return;
  HUIANODE node = nullptr;
  if (FAILED(FromHandle(window, &node)) || node == nullptr)
    return;
  VARIANT name;
  VariantInit(&name);
  if (SUCCEEDED(Property(node, 30005, &name)) && name.vt == VT_BSTR) // UIA_NamePropertyId
    std::printf("%s\n", Utf8(name.bstrVal).c_str());
  std::fflush(stdout);
  VariantClear(&name);
  Release(node);
}

} // namespace

int main() {
  HMODULE core = LoadLibraryW(L"UIAutomationCore.dll");
  FromHandle = Find<NodeFromHandle>(core, "UiaNodeFromHandle");
  Property = Find<GetPropertyValue>(core, "UiaGetPropertyValue");
  Release = Find<NodeRelease>(core, "UiaNodeRelease");
  if (!FromHandle || !Property || !Release) {
    std::fprintf(stderr, "uia_listener: no UI Automation client calls\n");
    return 1;
  }
  constexpr DWORD LiveRegionChanged = 0x8019;
  if (!SetWinEventHook(LiveRegionChanged, LiveRegionChanged, nullptr, Changed, 0, 0,
                       WINEVENT_OUTOFCONTEXT)) {
    std::fprintf(stderr, "uia_listener: cannot hook the live region changes\n");
    return 1;
  }
  std::fprintf(stderr, "listening\n");
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0)
    DispatchMessageW(&message);
  return 0;
}
