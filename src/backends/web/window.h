#pragma once

#include "backends/web/page_pace.h"
#include "backends/web/presenter.h"
#include "platform/driver/window_port.h"

namespace kelmo::platform {
class Bitmap;
class Canvas;
class Clock;
class FormDriver;
class GameSession;
class TextRasterizer;
struct WindowSpec;
template <class B> struct Pieces;
} // namespace kelmo::platform

namespace kelmo::web {

struct Backend;

// The game's page: the form driver's port in the browser. Keys are heard
// on the whole page and pointer presses on the canvas (kelmo_press); both go
// to the driver and wake the program if it waits. The program waits for input without
// polling, and yields to the page from the heartbeat inside the game's busy
// loops, so the browser paints and takes input meanwhile.
class Window : public platform::WindowPort {
public:
  Window(platform::Canvas &canvas, platform::TextRasterizer &text, platform::Clock &clock,
         platform::FormDriver &driver);
  // The program's page, on the game's clock, with the icon as its own. The
  // caption and the place on the desktop have no meaning here: the page's
  // title says "Kelmo".
  Window(const platform::WindowSpec &windowSpec, const platform::Bitmap &icon,
         platform::Pieces<web::Backend> &pieces, platform::GameSession &game);
  ~Window() override;
  Window(const Window &) = delete;
  Window &operator=(const Window &) = delete;

  void Show() override {}
  void Present(bool always) override;
  void PumpEvents() override;
  bool WaitForEvents() override;
  double NowMs() override;
  // Asking the page for the time costs more than most drawings.
  int BeatsPerClockReading() const override { return 64; }
  void MeasurementStarts() override;
  void MeasurementEnded() override;

  // The game is over for this page: the last picture stays, input stops.
  void End();

  platform::FormDriver &Driver() { return Forms; }

private:
  void Attach();
  void Detach();

  platform::Canvas &Screen;
  platform::FormDriver &Forms;
  web::Presenter Presenter;
  PagePace Pacing;
};

} // namespace kelmo::web
