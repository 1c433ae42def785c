/*
 * Remembers the one event loop that takes presses and queues each press there as a mouse event;
 * with no loop set, the press is dropped.
 */
#include "platform/web/page_input.h"

#include "platform/web/application.h"

namespace kelmo::platform {

namespace {
Application *PressTarget = nullptr;
} // namespace

void SetPagePressTarget(Application *application) {
  PressTarget = application;
}

void QueuePagePress(MouseButton button, int x, int y) {
  if (!PressTarget)
    return;
  Application::InputEvent press{Application::InputEvent::Kind::Mouse, 0, button};
  press.X = x;
  press.Y = y;
  PressTarget->Queue(press);
}

} // namespace kelmo::platform
