/*
 * Shows a set-up failure in an error box without an owner window, blocking until it is dismissed.
 */
#include "backends/windows/backend.h"

#include "backends/windows/wide_text.h"

#include "backends/windows/windows_api.h"

namespace kelmo::windows {

void Backend::ShowSetUpFailure(const char *what) {
  MessageBoxW(nullptr, windows::WideText(what).c_str(), L"Kelmo", MB_OK | MB_ICONERROR);
}

} // namespace kelmo::windows
