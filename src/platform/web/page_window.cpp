#include "platform/web/page_window.h"

#include "platform/canvas.h"
#include "platform/form_driver.h"
#include "platform/form_events.h"
#include "platform/web/key_mapping.h"
#include "platform/web/page.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

namespace kelmo::platform {

namespace {
constexpr const char *CanvasTarget = "#kelmo";

EM_JS(int, kelmo_page_hidden, (), { return document.hidden ? 1 : 0; });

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
  static_cast<PageWindow *>(data)->Driver().KeyDown(key);
  kelmo_wake();
  return GameKey(key);
}

// The page may show the canvas larger or smaller than its pixels: the
// driver maps a press back to the canvas pixel under it.
EM_BOOL OnMouseDown(int, const EmscriptenMouseEvent *event, void *data) {
  auto *page = static_cast<PageWindow *>(data);
  double shownWidth = 0, shownHeight = 0;
  emscripten_get_element_css_size(CanvasTarget, &shownWidth, &shownHeight);
  if (shownWidth > 0)
    page->Driver().SetScale(shownWidth / page->Surface().Width());
  page->Driver().MouseDown(ButtonOf(event->button), static_cast<double>(event->targetX),
                           static_cast<double>(event->targetY));
  kelmo_wake();
  return EM_TRUE; // no text selection or focus change under the game
}
} // namespace

PageWindow::PageWindow(Canvas &canvas, FormDriver &driver)
    : Screen(canvas), Forms(driver), Presenter(canvas) {
  kelmo_page_attach();
  Attach();
}

PageWindow::~PageWindow() {
  Detach();
}

void PageWindow::Attach() {
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKeyDown);
  emscripten_set_mousedown_callback(CanvasTarget, this, EM_TRUE, OnMouseDown);
}

void PageWindow::Detach() {
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
  emscripten_set_mousedown_callback(CanvasTarget, nullptr, EM_TRUE, nullptr);
}

void PageWindow::Present(bool always) {
  Presenter.Present(always);
}

void PageWindow::PumpEvents() {
  // The page paints and takes input only while the program waits.
  emscripten_sleep(0);
}

bool PageWindow::WaitForEvents() {
  kelmo_wait_for_input();
  return true;
}

double PageWindow::NowMs() {
  return emscripten_get_now();
}

void PageWindow::WaitUntilVisible() {
  // A hidden tab runs the program seldom and unevenly; counting there would
  // only be counted again.
  while (kelmo_page_hidden())
    emscripten_sleep(100);
}

void PageWindow::End() {
  Detach();
  Presenter.Present(false);
}

} // namespace kelmo::platform
