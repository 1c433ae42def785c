#pragma once

#include "platform/heartbeat.h"
#include "platform/main_window.h"
#include "platform/sdl/canvas_presenter.h"
#include "platform/sdl/hang_up_forwarding.h"
#include "platform/sdl/modal_owner.h"

#include <cstdint>
#include <functional>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace kelmo::platform {

class Bitmap;
class Canvas;
class ErrorReporter;
class FormEvents;
class SdlMediaPlayer;

// The main window and its event loop. Start creates the form, shows the
// window, activates the form once and paints it; Run then hands the form one
// window event at a time, each handler to its end, until the loop fails.
//
// The canvas beats this heartbeat on every drawing (and the clock on every
// reading), also inside the game's busy loops: at most every RefreshMs it
// shows what was drawn and pumps the desktop's events into SDL's queue
// without handling them, so the window never looks hung and no event is
// lost or reordered.
//
// While a modal box over the window waits for the player, the window goes on
// showing its picture and answering the desktop, and the game's input waits.
class Application : public Heartbeat, public ModalOwner {
public:
  // Creates the window, hidden until Start.
  Application(const WindowSpec &windowSpec, Canvas &canvas, FormEvents &form,
              ErrorReporter &reporter);
  ~Application() override;
  Application(const Application &) = delete;
  Application &operator=(const Application &) = delete;

  SDL_Window *Window() const override { return MainWindow; }
  void SetIcon(const Bitmap &icon);
  // The player whose farewell cue a close request must not depend on.
  void SetPlayer(SdlMediaPlayer *player) { Player = player; }

  void Start();
  void Run();
  // Handles every event already queued, then a repaint if one is due.
  // Returns without waiting.
  void DispatchPending();

  void Beat() override;
  void KeepAliveWhileModal() override;

  static constexpr std::uint64_t RefreshMs = 16;

private:
  void Dispatch(const SDL_Event &event);
  void Handle(const std::function<void()> &handler);
  void Repaint();
  void CloseRequested();

  Canvas &Screen;
  FormEvents &Form;
  ErrorReporter &Reporter;
  SdlMediaPlayer *Player = nullptr;
  SDL_Window *MainWindow;
  CanvasPresenter Presenter;
  HangUpForwarding HangUp; // a hang-up is a close request too
  bool RepaintDue = false;
  bool ExposedWhileModal = false;
  std::uint64_t LastRefresh = 0;
};

} // namespace kelmo::platform
