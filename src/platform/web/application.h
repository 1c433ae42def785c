#pragma once

#include "platform/heartbeat.h"
#include "platform/web/canvas_presenter.h"

#include <deque>
#include <functional>

namespace kelmo::platform {

class Canvas;
class ErrorReporter;
class FormEvents;
enum class MouseButton;

// The game's page and its event loop. Start creates the form, shows the
// canvas, activates the form once and paints it; Run then hands the form one
// input event at a time, each handler to its end, and between events waits
// for the next one without polling.
//
// The canvas beats this heartbeat on every drawing (and the clock on every
// reading), also inside the game's busy loops: at most every RefreshMs it
// shows what was drawn and yields to the browser, which paints the page and
// queues the player's input meanwhile; queued input is handled afterwards,
// in order.
class Application : public Heartbeat {
public:
  Application(Canvas &canvas, FormEvents &form, ErrorReporter &reporter);
  ~Application() override;
  Application(const Application &) = delete;
  Application &operator=(const Application &) = delete;

  void Start();
  [[noreturn]] void Run();
  // The game is over for this page: the last picture stays, input stops.
  [[noreturn]] void End();

  void Beat() override;

  static constexpr double RefreshMs = 16;
  // Drawings between two looks at the clock: a few microseconds' worth.
  static constexpr int BeatsPerLook = 64;
  // Input beyond this many waiting events is dropped, as a desktop's full
  // queue drops it.
  static constexpr std::size_t MaxPending = 4096;

  struct InputEvent {
    enum class Kind { Key, Mouse } Type;
    int Key = 0;
    MouseButton Button;
    int X = 0, Y = 0;
  };
  void Queue(const InputEvent &event);
  const Canvas &Surface() const { return Screen; }

private:
  void Attach();
  void Detach();
  void Dispatch(const InputEvent &event);
  void Handle(const std::function<void()> &handler);
  void Repaint();

  Canvas &Screen;
  FormEvents &Form;
  ErrorReporter &Reporter;
  CanvasPresenter Presenter;
  std::deque<InputEvent> Pending;
  double LastRefresh = 0;
  int BeatsUnseen = 0;
};

} // namespace kelmo::platform
