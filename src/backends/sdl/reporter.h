#pragma once

#include "platform/errors/error_report.h"

namespace kelmo::platform {
class TextRasterizer;
} // namespace kelmo::platform

namespace kelmo::sdl {

class ModalOwner;

// Reports a failure as a desktop program does: always one line on stderr,
// "kelmo: <file>: <reason>", and a modal message box over the game's window
// when there is a real display to show it on. On X11 the box is the game's
// own, in a process of its own, and the game's window stays painted and
// answering meanwhile; elsewhere it is SDL's.
class Reporter : public platform::ErrorReporter {
public:
  void Report(const platform::PlatformError &error) override;
  // The window the box belongs to and the text renderer that draws the box;
  // both may stay unset.
  void SetOwner(ModalOwner *owner, platform::TextRasterizer *text) {
    Owner = owner;
    Text = text;
  }

private:
  bool ShowOwnBox(const char *message);

  ModalOwner *Owner = nullptr;
  platform::TextRasterizer *Text = nullptr;
};

} // namespace kelmo::sdl
