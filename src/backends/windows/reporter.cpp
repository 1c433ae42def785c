#include "backends/windows/reporter.h"

#include "backends/windows/wide_text.h"
#include "platform/errors/platform_error.h"
#include "platform/text/printable_text.h"

#include "backends/windows/windows_api.h"

#include <cstdio>

namespace kelmo::windows {

using namespace platform;

namespace {
// A program started from Explorer has no stderr; one started from a console
// or with its output redirected has.
bool StderrAttached() {
  HANDLE handle = GetStdHandle(STD_ERROR_HANDLE);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}
} // namespace

void Reporter::Report(const PlatformError &error) {
  if (StderrAttached()) {
    std::fprintf(stderr, "kelmo: %s\n", PrintableText(error.what()).c_str());
    std::fflush(stderr);
  }
  if (ShowMessageBox)
    MessageBoxW(Owner, WideText(error.what()).c_str(), L"Kelmo", MB_OK | MB_ICONERROR);
}

} // namespace kelmo::windows
