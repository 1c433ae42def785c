#pragma once

#include "platform/form_events.h"
#include "platform/heartbeat.h"
#include "platform/main_window.h"
#include "platform/windows/dib_presenter.h"

#include "platform/windows/windows_api.h"

#include <chrono>
#include <deque>
#include <functional>

namespace kelmo::platform {

class Bitmap;
class Canvas;
class ErrorReporter;
class ProcessHost;

// The main window and its message loop. Start creates the form, shows the
// window, activates the form once and paints it; Run then hands the form one
// window event at a time, each handler to its end.
//
// The window procedure never runs the game: key presses, mouse presses and
// close requests wait in a queue of their own, in the order they came, and
// the loop hands them to the form once no handler is running. Paint messages
// are answered at once from the canvas, which always holds the latest
// picture, and ask for a full repaint (FormPaint) once the game is idle.
//
// The canvas beats this heartbeat on every drawing (and the clock on every
// reading), also inside the game's busy loops: at most every RefreshInterval
// it takes in the window's messages (so the desktop never marks the window as
// not responding and it repaints when uncovered) and shows what was drawn.
class GameWindow : public Heartbeat {
public:
  // Creates the window, hidden until Start.
  GameWindow(const WindowSpec &windowSpec, Canvas &canvas, FormEvents &form,
             ErrorReporter &reporter, ProcessHost &host);
  ~GameWindow() override;
  GameWindow(const GameWindow &) = delete;
  GameWindow &operator=(const GameWindow &) = delete;

  HWND Handle() const { return Window; }
  // The program's own icon from its resources; without one (a test program),
  // an icon made from this picture.
  void SetIcon(const Bitmap &icon);

  void Start();
  // Runs until the form ends the process (or the thread is told to quit).
  void Run();
  // Takes in every waiting message, then runs the waiting events and a due
  // repaint. Returns without waiting for more.
  void DispatchPending();

  void Beat() override;

  // The window procedure's half: answers a message or queues its event.
  LRESULT Receive(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  static constexpr std::chrono::milliseconds RefreshInterval{16};
  // Presses beyond this many, made while one handler runs, are dropped.
  static constexpr std::size_t MaxWaitingEvents = 4096;
  // How long a close request from the desktop waits before the game ends
  // when the farewell cue cannot be opened: about as long as the farewell's
  // own wait, which the speed measurement makes about two seconds anywhere.
  std::chrono::milliseconds FarewellWait{2000};

private:
  struct GameEvent {
    enum class Kind { Key, Mouse, Close } What;
    int Key = 0;
    MouseButton Button = MouseButton::Left;
    int X = 0;
    int Y = 0;
  };

  void Queue(const GameEvent &event);
  void PumpMessages();
  void RunWaitingEvents();
  void Dispatch(const GameEvent &event);
  void Handle(const std::function<void()> &handler);
  void Repaint();
  void PresentChanges(bool always = false);
  void EraseOutsideCanvas(HWND window, HDC target);
  void CloseRequested();
  // Keeps the window painted and answering for a while, handling no event.
  void WaitAnswering(std::chrono::milliseconds duration);

  Canvas &Screen;
  FormEvents &Form;
  ErrorReporter &Reporter;
  ProcessHost &Host;
  DibPresenter Presenter;
  HWND Window = nullptr;
  HICON BigIcon = nullptr;
  HICON SmallIcon = nullptr;
  std::deque<GameEvent> Waiting;
  bool Busy = false; // the game runs: nothing may start another handler
  bool RepaintDue = false;
  bool QuitRequested = false;
  std::chrono::steady_clock::time_point LastRefresh{};
};

} // namespace kelmo::platform
