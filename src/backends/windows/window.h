#pragma once

#include "backends/windows/presenter.h"
#include "platform/backend/run_main_window.h"
#include "platform/driver/window_port.h"

#include "backends/windows/windows_api.h"

#include <memory>

namespace kelmo::windows {
class Speaker;
class WindowAutomation;
} // namespace kelmo::windows

namespace kelmo::platform {
class Bitmap;
class Canvas;
class FormDriver;
class GameSession;
template <class B> struct Pieces;
} // namespace kelmo::platform

namespace kelmo::windows {

struct Backend;

// The game's window on Windows, drawn with GDI: the form driver's port.
//
// The window procedure never runs the game: key presses, mouse presses and
// close requests (the close button, Alt+F4, the system menu, the end of the
// Windows session) go to the driver's queue, which hands them to the form
// once no handler runs. Paint messages are answered at once from the canvas,
// which always holds the latest picture, and ask for a full repaint.
//
// The canvas is shown at the whole part of the monitor's scale (192 DPI
// gives 2, 144 DPI 1), lowered until the window fits the monitor's work
// area, and again whenever the window moves to a monitor of another scale;
// the driver maps presses back at that scale. Caption and frame are the
// system's, at the monitor's scale.
class Window : public platform::WindowPort {
public:
  // Creates the window, hidden until the driver shows it.
  Window(const platform::WindowSpec &windowSpec, platform::Canvas &canvas,
         platform::FormDriver &driver);
  // The program's window, with the icon, and the owner of the reporter's boxes.
  Window(const platform::WindowSpec &windowSpec, const platform::Bitmap &icon,
         platform::Pieces<windows::Backend> &pieces, platform::GameSession &game);
  ~Window() override;
  Window(const Window &) = delete;
  Window &operator=(const Window &) = delete;

  HWND Handle() const { return Hwnd; }
  int Scale() const { return Presenter.GetScale(); }
  // The program's own icon from its resources; without one (a test program),
  // an icon made from this picture.
  void SetIcon(const platform::Bitmap &icon);
  // What the window hands screen readers that ask it for UI Automation, and
  // where the narration announces its sentences.
  windows::WindowAutomation &Automation() { return *Accessible; }

  void Show() override;
  void Present(bool always) override;
  void PumpEvents() override;
  bool WaitForEvents() override;
  double NowMs() override;

  // The window procedure's half: answers a message or hands its event on.
  LRESULT Receive(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
  void EraseOutsideCanvas(HWND window, HDC target);
  // Shows the canvas at the scale `dpi` asks for, lowered to fit the work
  // area of the monitor nearest `place`, in a window whose top-left corner
  // is place's.
  void Rescale(unsigned dpi, const RECT &place);

  platform::Canvas &Screen;
  platform::FormDriver &Driver;
  windows::Presenter Presenter;
  HWND Hwnd = nullptr;
  HICON BigIcon = nullptr;
  HICON SmallIcon = nullptr;
  bool QuitRequested = false;
  std::unique_ptr<windows::WindowAutomation> Accessible;
  windows::Speaker *Voice = nullptr; // told of the window while it is there
};

} // namespace kelmo::windows
