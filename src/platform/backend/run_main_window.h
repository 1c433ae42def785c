#pragma once

#include <functional>
#include <memory>
#include <string>

namespace kelmo::platform {

class Bitmap;
class FormEvents;
class Speaker;
struct FormServices;

// Where the main window opens and what its caption says; its client area is
// the size of the canvas.
struct WindowSpec {
  std::string Caption;
  int Left = 0;
  int Top = 0;
  int ClientWidth = 0;
  int ClientHeight = 0;
};

// Makes the form on what the backend built (form_services.h), with the
// speaker its play is told through.
using FormFactory = std::function<std::unique_ptr<FormEvents>(const FormServices &, Speaker &)>;

// The one assembly of the game, for whichever backend the build chose:
// builds the backend's pieces (canvas, sound, reporter, process host),
// makes the form on them through a GameSession (game_session.h), opens the
// backend's window with the icon, and runs the event loop until the form
// ends the process. Returns the program's exit status when the set-up fails
// (no display, no text renderer).
int RunMainWindow(const WindowSpec &windowSpec, const Bitmap &icon, const FormFactory &makeForm);

} // namespace kelmo::platform
