#pragma once

#include "platform/application.h"

namespace kelmo {

// The game's window: its caption and where it opens on the desktop. The
// client area is the canvas, TForm1::ClientWidth by TForm1::ClientHeight.
inline platform::WindowSpec MainWindowSpec() {
  return {"Kelmo", 216, 139};
}

} // namespace kelmo
