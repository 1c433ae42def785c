#pragma once

#include "app/form.h"
#include "platform/backend/run_main_window.h"

namespace kelmo {

// The game's window: its caption, where it opens on the desktop, and its
// client area, which is the canvas.
inline platform::WindowSpec MainWindowSpec() {
  return {"Kelmo", 216, 139, TForm1::ClientWidth, TForm1::ClientHeight};
}

} // namespace kelmo
