#include "backends/web/window.h"

#include "backends/web/backend.h"
#include "backends/web/key_mapping.h"
#include "backends/web/page.h"
#include "narration/play_moment.h"
#include "platform/backend/game_session.h"
#include "platform/drawing/canvas.h"
#include "platform/driver/form_driver.h"
#include "platform/driver/form_events.h"
#include "platform/media/bitmap.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

namespace kelmo::web {

using namespace platform;

namespace {
EM_JS(int, kelmo_page_hidden, (), { return document.hidden ? 1 : 0; });

// The pointer event's button: 0 the main one (and every finger and pen tip),
// 1 the middle, 2 the secondary; the rest are extra buttons.
MouseButton ButtonOf(int button) {
  switch (button) {
  case 0:
    return MouseButton::Left;
  case 1:
    return MouseButton::Middle;
  case 2:
    return MouseButton::Right;
  default:
    return MouseButton::Other;
  }
}

// Keys are heard on the whole page, so the game answers without a click on
// the canvas first. Auto-repeats included: a held arrow keeps moving.
EM_BOOL OnKeyDown(int, const EmscriptenKeyboardEvent *event, void *data) {
  int key = VirtualKeyOf(static_cast<int>(event->keyCode), event->code);
  static_cast<Window *>(data)->Driver().KeyDown(key);
  kelmo_wake();
  return GameKey(key, event->ctrlKey || event->altKey || event->metaKey);
}

// The page whose canvas takes presses; none before the game starts and after
// it has ended.
Window *PressTarget = nullptr;
} // namespace

// kelmo_library.js hands every pointer press on the canvas (mouse, pen or
// finger) here: `button` as the pointer event gives it, (x, y) in fractional
// CSS pixels from the canvas's top-left corner, on a canvas shown `scale`
// CSS pixels to a canvas pixel. The driver maps it to the canvas pixel under
// it, so every pixel can be hit at any scale.
extern "C" EMSCRIPTEN_KEEPALIVE void kelmo_press(int button, double x, double y, double scale) {
  if (!PressTarget)
    return;
  PressTarget->Driver().SetScale(scale);
  PressTarget->Driver().MouseDown(ButtonOf(button), x, y);
  kelmo_wake();
}

// kelmo_news.js hands a cell of the board's grid here (0 to 80, row by row)
// when a screen reader activates it (its Enter, a double tap, a click): a
// press of the main button at the middle of that field cell, as the mouse
// gives it, through the same queue.
extern "C" EMSCRIPTEN_KEEPALIVE void kelmo_press_cell(int cell) {
  if (!PressTarget || cell < 0 || cell >= PlayMoment::Cells)
    return;
  const ClientPoint centre = CellCentre(cell);
  PressTarget->Driver().SetScale(1);
  PressTarget->Driver().MouseDown(MouseButton::Left, centre.X, centre.Y);
  kelmo_wake();
}

Window::Window(Canvas &canvas, platform::TextRasterizer &text, Clock &clock, FormDriver &driver)
    : Screen(canvas), Forms(driver), Presenter(canvas), Pacing(canvas, text, clock, driver) {
  kelmo_page_attach();
  Attach();
}

Window::Window(const WindowSpec &, const Bitmap &icon, Pieces<web::Backend> &pieces,
               GameSession &game)
    : Window(pieces.Screen, pieces.Text, game.Time, game.Driver) {
  if (!icon.Empty())
    kelmo_set_icon(icon.Row(0), icon.GetWidth(), icon.GetHeight());
  pieces.Host.SetPage(this);
  pieces.Reporter.SetSpeaker(&pieces.Voice);
}

Window::~Window() {
  Detach();
}

void Window::Attach() {
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKeyDown);
  PressTarget = this;
}

void Window::Detach() {
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
  PressTarget = nullptr;
}

void Window::Present(bool always) {
  Presenter.Present(always);
  Pacing.Interrupted();
  Pacing.Report();
}

void Window::PumpEvents() {
  // The page paints and takes input only while the program waits.
  emscripten_sleep(0);
  Pacing.Interrupted();
}

bool Window::WaitForEvents() {
  kelmo_wait_for_input();
  return true;
}

double Window::NowMs() {
  return emscripten_get_now();
}

void Window::MeasurementStarts() {
  // A hidden tab runs the program seldom and unevenly; counting there would
  // only be counted again.
  while (kelmo_page_hidden())
    emscripten_sleep(100);
  Pacing.CountStarts();
}

void Window::MeasurementEnded() {
  Pacing.CountEnded();
}

void Window::End() {
  Detach();
  Presenter.Present(false);
}

} // namespace kelmo::web
