#pragma once

#include "backends/sdl/modal_owner.h"
#include "backends/sdl/presenter.h"
#include "os/linux/hang_up_forwarding.h"
#include "platform/backend/run_main_window.h"
#include "platform/drawing/window_place.h"
#include "platform/driver/window_port.h"

struct SDL_Window;
union SDL_Event;

namespace kelmo::platform {
class Bitmap;
class Canvas;
class FormDriver;
class GameSession;
template <class B> struct Pieces;
} // namespace kelmo::platform

namespace kelmo::sdl {

struct Backend;

// The game's window on the desktop, through SDL: the form driver's port.
// It turns SDL's events into the driver's (keys as Windows virtual-key
// codes, every mouse button press, close requests from the window, from
// SIGTERM, SIGINT and a hang-up, exposures) and shows the canvas.
//
// While a modal box over the window waits for the player, the window goes on
// showing its picture and answering the desktop, and the game's input waits
// in SDL's queue.
class Window : public platform::WindowPort, public ModalOwner {
public:
  // Creates the window, hidden until the driver shows it, showing the canvas
  // at `scale` (a client area of the canvas's size times the scale, at the
  // window's own place times the scale) and telling the driver so.
  Window(const platform::WindowSpec &windowSpec, platform::Canvas &canvas,
         platform::FormDriver &driver, int scale = 1);
  // The program's window: at the desktop's scale, wholly on the screen's
  // usable area, with the icon, and the owner of the reporter's boxes.
  Window(const platform::WindowSpec &windowSpec, const platform::Bitmap &icon,
         platform::Pieces<sdl::Backend> &pieces, platform::GameSession &game);
  ~Window() override;
  Window(const Window &) = delete;
  Window &operator=(const Window &) = delete;

  SDL_Window *Handle() const override { return MainWindow; }
  void SetIcon(const platform::Bitmap &icon);

  void Show() override;
  void Present(bool always) override;
  void PumpEvents() override;
  bool WaitForEvents() override;
  double NowMs() override;

  void KeepAliveWhileModal() override;

private:
  // At `scale`, at `place` on the screen.
  Window(const platform::WindowSpec &windowSpec, platform::Canvas &canvas,
         platform::FormDriver &driver, int scale, platform::ScreenPlace place);
  // The program's window at `scale`, placed wholly on the screen.
  Window(const platform::WindowSpec &windowSpec, const platform::Bitmap &icon,
         platform::Pieces<sdl::Backend> &pieces, platform::GameSession &game, int scale);
  void Take(const SDL_Event &event);

  platform::FormDriver &Driver;
  SDL_Window *MainWindow;
  sdl::Presenter Presenter;
  platform::HangUpForwarding HangUp; // a hang-up is a close request too
  bool ExposedWhileModal = false;
};

} // namespace kelmo::sdl
