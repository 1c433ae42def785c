#pragma once

#include "platform/errors/error_report.h"

struct HWND__;

namespace kelmo::windows {

// Reports a failure as a Windows program does: a modal message box owned by
// the game's window (which goes on painting behind it), and one line,
// "kelmo: <file>: <reason>", on stderr when the program has one.
class Reporter : public platform::ErrorReporter {
public:
  // Tests leave the box out: it waits for a person.
  explicit Reporter(bool showMessageBox = true) : ShowMessageBox(showMessageBox) {}

  void Report(const platform::PlatformError &error) override;
  // The window the box belongs to; it may stay unset.
  void SetOwner(HWND__ *window) { Owner = window; }

private:
  bool ShowMessageBox;
  HWND__ *Owner = nullptr;
};

} // namespace kelmo::windows
