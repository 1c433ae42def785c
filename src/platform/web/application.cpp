#include "platform/web/application.h"

#include "platform/canvas.h"
#include "platform/error_report.h"
#include "platform/form_events.h"
#include "platform/web/key_mapping.h"
#include "platform/web/page.h"
#include "platform/web/page_input.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cmath>

namespace kelmo::platform {

namespace {
constexpr const char *CanvasTarget = "#kelmo";

MouseButton ButtonOf(unsigned short button) {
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
  Application::InputEvent input{Application::InputEvent::Kind::Key, key, MouseButton::Other};
  static_cast<Application *>(data)->Queue(input);
  return GameKey(key);
}

// The page may show the canvas larger or smaller than its pixels: a press is
// mapped back to the canvas pixel under it.
int CanvasCoordinate(long shown, double shownSize, int size) {
  if (shownSize <= 0)
    return static_cast<int>(shown);
  return static_cast<int>(std::floor(static_cast<double>(shown) * size / shownSize));
}

EM_BOOL OnMouseDown(int, const EmscriptenMouseEvent *event, void *data) {
  auto *application = static_cast<Application *>(data);
  double shownWidth = 0, shownHeight = 0;
  emscripten_get_element_css_size(CanvasTarget, &shownWidth, &shownHeight);
  const Canvas &canvas = application->Surface();
  Application::InputEvent input{Application::InputEvent::Kind::Mouse, 0, ButtonOf(event->button)};
  input.X = CanvasCoordinate(event->targetX, shownWidth, canvas.Width());
  input.Y = CanvasCoordinate(event->targetY, shownHeight, canvas.Height());
  application->Queue(input);
  return EM_TRUE; // no text selection or focus change under the game
}
} // namespace

Application::Application(Canvas &canvas, FormEvents &form, ErrorReporter &reporter)
    : Screen(canvas), Form(form), Reporter(reporter), Presenter(canvas) {
  kelmo_page_attach();
  Attach();
  Screen.SetHeartbeat(this);
}

Application::~Application() {
  Screen.SetHeartbeat(nullptr);
  Detach();
}

void Application::Attach() {
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKeyDown);
  emscripten_set_mousedown_callback(CanvasTarget, this, EM_TRUE, OnMouseDown);
  SetPagePressTarget(this);
}

void Application::Detach() {
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
  emscripten_set_mousedown_callback(CanvasTarget, nullptr, EM_TRUE, nullptr);
  SetPagePressTarget(nullptr);
}

void Application::Queue(const InputEvent &event) {
  if (Pending.size() < MaxPending)
    Pending.push_back(event);
  kelmo_wake();
}

void Application::Start() {
  Handle([this] { Form.FormCreate(); });
  Presenter.Present(true);
  // Activation comes once, here, as the page opens.
  Handle([this] { Form.FormActivate(); });
  Repaint();
}

void Application::Run() {
  for (;;) {
    while (!Pending.empty()) {
      InputEvent event = Pending.front();
      Pending.pop_front();
      Dispatch(event);
    }
    kelmo_wait_for_input();
  }
}

void Application::Dispatch(const InputEvent &event) {
  switch (event.Type) {
  case InputEvent::Kind::Key:
    Handle([this, key = event.Key] { Form.FormKeyDown(key); });
    break;
  case InputEvent::Kind::Mouse:
    Handle([this, event] { Form.FormMouseDown(event.Button, event.X, event.Y); });
    break;
  }
}

void Application::Handle(const std::function<void()> &handler) {
  RunHandler(Reporter, handler);
  Presenter.Present();
  LastRefresh = emscripten_get_now();
}

void Application::Repaint() {
  Screen.Fill(clBlack);
  Handle([this] { Form.FormPaint(); });
}

void Application::Beat() {
  // Asking the page for the time costs more than most drawings: look at the
  // clock every few beats only.
  if (++BeatsUnseen < BeatsPerLook)
    return;
  BeatsUnseen = 0;
  if (emscripten_get_now() - LastRefresh < RefreshMs)
    return;
  Presenter.Present();
  // The page paints and takes input only while the program waits.
  emscripten_sleep(0);
  LastRefresh = emscripten_get_now();
}

void Application::End() {
  Detach();
  Pending.clear();
  Presenter.Present();
  kelmo_page_ended();
  for (;;)
    kelmo_wait_forever();
}

} // namespace kelmo::platform
