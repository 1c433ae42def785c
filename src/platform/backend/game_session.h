#pragma once

#include "platform/backend/run_main_window.h"
#include "platform/driver/farewell_player.h"
#include "platform/driver/form_driver.h"
#include "platform/driver/form_events.h"
#include "platform/services/mersenne_random.h"
#include "platform/services/seconds_clock.h"

#include <memory>

namespace kelmo::platform {

class Canvas;
class ErrorReporter;
class MediaPlayer;
class ProcessHost;
class Speaker;
class WindowPort;

// What a backend builds on its system before the game can run: the canvas
// on its text engine, its sound, how it shows a failure, how it ends, and
// where the game's narration goes (speaker.h).
struct BackendPieces {
  Canvas &Screen;
  MediaPlayer &Sound;
  ErrorReporter &Reporter;
  ProcessHost &Host;
  Speaker &Voice;
};

// The part of every backend's run that is the same everywhere: the shared
// clock, randomness, farewell mend and form driver around the backend's
// pieces, and the form made on them. The backend opens its window on
// Driver (and Time, where the window needs the game's clock), then hands the
// window to Run.
class GameSession {
public:
  GameSession(const BackendPieces &pieces, const FormFactory &makeForm);
  GameSession(const GameSession &) = delete;
  GameSession &operator=(const GameSession &) = delete;

  // Creates, shows and activates the form in the window, then runs the
  // event loop until the window's wait ends it or the form ends the process.
  void Run(WindowPort &window);

  FarewellPlayer Player;
  SecondsClock Time;
  MersenneRandom Random;
  FormDriver Driver;
  std::unique_ptr<FormEvents> Form;
};

} // namespace kelmo::platform
