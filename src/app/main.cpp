#include "app/form.h"
#include "app/main_window.h"
#include "art/window_icon.h"
#include "platform/backend/run_main_window.h"

#include <memory>

using namespace kelmo;

// The game on whichever backend this build was made for: the backend builds
// the window, the canvas, the sound and the clock, and the form plays on them.
int main() {
  return platform::RunMainWindow(
      MainWindowSpec(), art::WindowIcon(),
      [](const FormServices &services) { return std::make_unique<TForm1>(services); });
}
