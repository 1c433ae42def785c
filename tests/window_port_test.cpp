// What every backend's window promises the form driver: the canvas shows
// unscaled at the window's top left, what a long handler draws reaches the
// screen while it runs, input that arrives meanwhile is taken in and comes
// afterwards in its order, and a close request ends the game even when the
// farewell cue is missing. Each backend's tests instantiate these with its
// own window (support/window_port_contract.h).
#include "support/window_port_contract.h"

#include <chrono>

namespace kelmo::testing {
namespace {

using platform::FormDriver;
using platform::MouseButton;
namespace vk = platform::vk;

// Draws until `intervals` refresh intervals have passed, as the ball's
// travel does, never going back to the event loop.
void BusyDrawing(platform::Canvas &screen, int intervals) {
  auto end = std::chrono::steady_clock::now() +
             intervals * std::chrono::milliseconds(static_cast<int>(FormDriver::RefreshMs));
  while (std::chrono::steady_clock::now() <= end)
    screen.Rectangle(10, 10, 11, 11);
}

TEST_P(WindowPortTest, ShowsTheCanvasUnscaledAtTheTopLeft) {
  const int width = 800, height = 650;
  const bool resized = Window->Resize(width, height);
  Window->RunPending(); // the resize repaints
  const int canvasWidth = Rig->Screen.Width(), canvasHeight = Rig->Screen.Height();
  // The canvas shows where it is and black lies beyond it, where the window
  // is larger: the rows and columns along its edges, on both sides of them.
  auto check = [&](int x, int y) {
    bool onCanvas = x < canvasWidth && y < canvasHeight;
    if (!onCanvas && !resized)
      return;
    platform::Color expected = onCanvas ? Rig->Screen.Pixel(x, y) & 0xFFFFFF : platform::clBlack;
    ASSERT_EQ(Window->Shown(x, y), expected) << "at " << x << ", " << y;
  };
  for (int y : {0, 1, canvasHeight / 2, canvasHeight - 1, canvasHeight, height - 1})
    for (int x = 0; x < width; ++x)
      ASSERT_NO_FATAL_FAILURE(check(x, y));
  for (int x : {0, 1, canvasWidth / 2, canvasWidth - 1, canvasWidth, width - 1})
    for (int y = 0; y < height; ++y)
      ASSERT_NO_FATAL_FAILURE(check(x, y));
  EXPECT_EQ(Window->Shown(736, 585), platform::clWhite); // the corner mark
}

// Inside a handler's busy loop nothing returns to the event loop, yet what
// is drawn reaches the screen once a refresh interval has passed.
TEST_P(WindowPortTest, DrawingInsideALongHandlerReachesTheScreen) {
  Settle();
  platform::Color seen = platform::clBlack;
  Rig->Form.OnKey = [&](int) {
    Rig->Screen.PenColor = platform::clYellow;
    Rig->Screen.Rectangle(300, 300, 301, 301);
    BusyDrawing(Rig->Screen, 2); // elsewhere
    seen = Window->Shown(300, 300);
  };
  Window->Key(vk::A);
  Window->RunPending();
  EXPECT_EQ(seen, platform::clYellow);
}

// Keys and presses made while a handler runs its busy loop are taken in by
// the heartbeat, reach the game afterwards in their order, and never start
// a handler inside the running one.
TEST_P(WindowPortTest, InputDuringALongHandlerWaitsInOrder) {
  Settle();
  bool heldBySystem = true;
  Rig->Form.OnKey = [&](int key) {
    if (key != vk::F2)
      return;
    Window->Key(vk::S);
    Window->Press(MouseButton::Left, 40, 50);
    Window->Key(vk::Down);
    BusyDrawing(Rig->Screen, 5);
    heldBySystem = Window->SystemHoldsInput();
  };
  Window->Key(vk::F2);
  Window->RunPending();
  EXPECT_EQ(Rig->Form.Log,
            (std::vector<std::string>{"key 113", "key 83", "mouse left 40 50", "key 40"}));
  EXPECT_EQ(Rig->Form.MaxDepth, 1) << "a handler ran inside another";
  EXPECT_FALSE(heldBySystem) << "the heartbeat left the input with the system";
}

// Closing from the desktop runs the farewell (FormClose), which ends the
// program with status 0. When the farewell cue cannot be opened, the error
// is reported once and the farewell still goes on to the end; input made
// after the close is never handled.
TEST_P(WindowPortTest, CloseRequestEndsTheGameEvenWithoutTheFarewellCue) {
  Settle();
  Rig->Form.OnClose = [this] {
    Rig->Farewell.FileName = "nowhere/voltage.wav";
    Rig->Farewell.Open();
    Rig->Form.Log.push_back("the farewell went on");
  };
  Window->AskToClose();
  Window->Key(vk::S);
  try {
    Window->RunPending();
    ADD_FAILURE() << "the close request did not end the program";
  } catch (const ProcessEnded &ended) {
    EXPECT_EQ(ended.Status, 0);
  }
  EXPECT_EQ(Rig->Form.Log, (std::vector<std::string>{"close", "the farewell went on"}));
  ASSERT_EQ(Rig->Reporter.Errors.size(), 1u);
  EXPECT_NE(Rig->Reporter.Errors[0].find("voltage.wav"), std::string::npos)
      << Rig->Reporter.Errors[0];
}

} // namespace
} // namespace kelmo::testing
