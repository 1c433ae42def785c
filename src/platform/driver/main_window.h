#pragma once

#include <functional>
#include <memory>
#include <string>

namespace kelmo::platform {

class Bitmap;
class Canvas;
class Clock;
class FormEvents;
class MediaPlayer;
class ProcessHost;
class RandomSource;
class StallWatch;

// Where the main window opens and what its caption says; its client area is
// the size of the canvas.
struct WindowSpec {
  std::string Caption;
  int Left = 0;
  int Top = 0;
  int ClientWidth = 0;
  int ClientHeight = 0;
};

// What a backend hands the form: its canvas, sound, clock, randomness,
// process, and the watch over the speed measurement.
struct BackendServices {
  Canvas &Screen;
  MediaPlayer &Player;
  Clock &Time;
  RandomSource &Random;
  ProcessHost &Host;
  StallWatch &Stalls;
};

using FormFactory = std::function<std::unique_ptr<FormEvents>(const BackendServices &)>;

// Each backend defines this: builds its canvas, sound, clock and the rest,
// makes the form with them, opens the window with the icon, and runs the
// event loop until the form ends the process. Returns the program's exit
// status when the set-up fails (no display, no text renderer).
int RunMainWindow(const WindowSpec &windowSpec, const Bitmap &icon, const FormFactory &makeForm);

} // namespace kelmo::platform
