#pragma once

#include "platform/form_events.h"

namespace kelmo::platform {

class Application;

// Hands a press at canvas pixel (x, y) to the page's event loop, which gives
// it to the form in its turn, after the input that came before it. Does
// nothing while no event loop takes presses.
void QueuePagePress(MouseButton button, int x, int y);

// The event loop that takes the page's presses from now on; nullptr when
// none does (before it starts, after the game has ended).
void SetPagePressTarget(Application *application);

} // namespace kelmo::platform
