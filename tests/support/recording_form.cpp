/*
 * Turns each event into one line of Log in order of arrival, so a test can compare the whole
 * sequence. Key handling also runs the test's hook between Enter and Leave, which measure nesting.
 */
#include "support/recording_form.h"

#include "platform/errors/platform_error.h"

#include <algorithm>

namespace kelmo::testing {

void RecordingForm::Enter() {
  ++Depth;
  // The peak survives Leave: a second key handled inside OnKey leaves 2 here after both return.
  MaxDepth = std::max(MaxDepth, Depth);
}

void RecordingForm::Leave() {
  --Depth;
}

void RecordingForm::FormCreate() {
  Log.push_back("create " + WindowState());
}

void RecordingForm::FormActivate() {
  Log.push_back("activate " + WindowState());
  Screen.Rectangle(200, 180, 400, 280); // like the waiting message
}

void RecordingForm::FormPaint() {
  bool black = true;
  // Scanned before the corner marks below, which would themselves spoil the black.
  for (std::uint32_t pixel : Screen.Pixels())
    black = black && pixel == platform::OpaquePixel(platform::clBlack);
  Log.push_back(black ? "paint on black" : "paint over old drawing");
  // Marks at the canvas corners show where it lands in the window.
  Screen.PenColor = platform::clWhite;
  Screen.Rectangle(0, 0, 1, 1);
  Screen.Rectangle(Screen.Width() - 1, Screen.Height() - 1, Screen.Width(), Screen.Height());
}

void RecordingForm::FormKeyDown(int key) {
  Log.push_back("key " + std::to_string(key));
  Enter();
  Screen.Rectangle(100, 100, 110, 110);
  if (OnKey)
    OnKey(key);
  Leave();
  // Depth is already back down, so this throw does not make the next event look nested.
  if (key == FailingKey)
    throw platform::PlatformError("kelmo09.bmp", "No such file or directory");
}

void RecordingForm::FormMouseDown(platform::MouseButton button, int x, int y) {
  // Indexed by the enumerator's value, so the names must keep MouseButton's order.
  const char *names[] = {"left", "middle", "right", "other"};
  Log.push_back(std::string("mouse ") + names[static_cast<int>(button)] + " " + std::to_string(x) +
                " " + std::to_string(y));
}

void RecordingForm::FormClose() {
  Log.push_back("close");
  if (OnClose)
    OnClose();
}

} // namespace kelmo::testing
