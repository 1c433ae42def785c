#pragma once

#include "platform/driver/heartbeat_gaps.h"
#include "platform/driver/stall_watch.h"
#include "platform/heartbeat/heartbeat.h"

#include <cstddef>
#include <deque>
#include <functional>

namespace kelmo::platform {

class Canvas;
class ErrorReporter;
class FarewellPlayer;
class FormEvents;
class ProcessHost;
class WindowPort;
enum class MouseButton;

// Runs the form on any backend: the rules every window of the game keeps,
// whatever system it stands on.
//
// - Start creates the form, shows the window, activates the form once and
//   paints it; Run then hands the form one event at a time, each handler to
//   its end. Events that come while a handler runs wait in order (at most
//   MaxWaitingEvents presses; a close request always gets in), and no
//   handler ever starts inside another.
// - Every handler runs through the one error catch point: a platform error
//   ends the handler, is reported, and the next event comes.
// - The canvas reaches the window after every handler and, from the
//   heartbeat that every drawing and clock reading beats, at most every
//   RefreshMs inside the game's busy loops, which also keeps the window
//   answering the desktop meanwhile.
// - Exposures make one full repaint (FormPaint on black) once no input
//   waits, however many came.
// - A close request from the desktop or the system ends the game by the
//   farewell rule (farewell_player.h).
// - While the start-up speed measurement counts, the heartbeat watches the
//   clock for stalls (StallWatch).
// - Presses arrive in the window's pixels and are mapped back to the
//   canvas's at the scale the window shows it.
class FormDriver : public Heartbeat, public StallWatch {
public:
  FormDriver(Canvas &canvas, ErrorReporter &reporter, ProcessHost &host);
  ~FormDriver() override;
  FormDriver(const FormDriver &) = delete;
  FormDriver &operator=(const FormDriver &) = delete;

  // What the driver runs, before Start: the form (made with the driver as
  // its stall watch, so after it), the backend's window, and the player the
  // form plays through, whose mend a close request arms (none: the form's
  // own farewell alone ends the game).
  void Connect(FormEvents &form, WindowPort &port, FarewellPlayer *farewell = nullptr) {
    Form = &form;
    Port = &port;
    Farewell = farewell;
  }

  // The system's events, as the backend takes them in.
  void KeyDown(int virtualKey);
  // (x, y) in the window's pixels, fractions allowed; the canvas pixel is
  // the one under the point at the current scale.
  void MouseDown(MouseButton button, double x, double y);
  void CloseRequested();
  void Exposed();

  // How many window pixels a canvas pixel takes, across and down.
  void SetScale(double scale) { Scale = scale > 0 ? scale : 1; }

  void Start();
  // Runs until the port's wait says the loop is over.
  void Run();
  // Takes in what the system has, then runs every waiting event and a due
  // repaint. Does nothing while a handler runs.
  void RunPending();

  void Beat() override;
  void BeginMeasurement() override;
  double EndMeasurement() override;

  static constexpr double RefreshMs = 16;
  static constexpr std::size_t MaxWaitingEvents = 4096;

private:
  struct Event {
    enum class Kind { Key, Mouse, Close } What;
    int Key = 0;
    MouseButton Button{};
    int X = 0;
    int Y = 0;
  };

  void Queue(const Event &event);
  void Dispatch(const Event &event);
  void Handle(const std::function<void()> &handler);
  void Repaint();
  void Close();

  Canvas &Screen;
  FormEvents *Form = nullptr;
  ErrorReporter &Reporter;
  ProcessHost &Host;
  WindowPort *Port = nullptr;
  FarewellPlayer *Farewell = nullptr;
  std::deque<Event> Waiting;
  bool Running = false; // a handler runs: nothing may start another
  bool RepaintDue = false;
  double Scale = 1;
  double LastRefreshMs = 0;
  int BeatsUnread = 0;
  HeartbeatGaps Stalls;
};

} // namespace kelmo::platform
