#include "app/main_window.h"
#include "backends/windows/media_player.h"
#include "backends/windows/window.h"
#include "platform/drawing/canvas.h"
#include "platform/driver/farewell_player.h"
#include "platform/driver/form_driver.h"
#include "platform/driver/form_events.h"
#include "platform/errors/platform_error.h"
#include "support/fakes.h"
#include "support/recording_form.h"
#include "support/window_port_contract.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <thread>

namespace kelmo::testing {
namespace {

using platform::Canvas;
using platform::FormDriver;
using platform::MouseButton;
using windows::Window;

// A started window run by the form driver around a recording form.
template <typename Host> struct StartedWindowWith {
  StartedWindowWith() {
    Form.WindowState = [this] {
      return std::string(IsWindowVisible(Window.Handle()) ? "shown" : "hidden");
    };
    Driver.Connect(Form, Window, &Farewell);
    Driver.Start();
  }
  // Handles what is waiting and forgets what the form saw so far.
  void Settle() {
    Driver.RunPending();
    Form.Log.clear();
  }

  BoxTextRasterizer Text;
  Canvas Screen{737, 586, Text};
  RecordingForm Form{Screen};
  RecordingReporter Reporter;
  Host Process;
  windows::MediaPlayer Sound;
  platform::FarewellPlayer Farewell{Sound, Reporter};
  FormDriver Driver{Screen, Reporter, Process};
  windows::Window Window{MainWindowSpec(), Screen, Driver};
};
using StartedWindow = StartedWindowWith<ThrowingHost>;

TEST(GameWindow, StartsWithCreateThenActivateOnceThenPaintOnBlack) {
  StartedWindow started;
  started.Driver.RunPending(); // the first paint message repaints once more
  ASSERT_GE(started.Form.Log.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(started.Form.Log.begin(), started.Form.Log.begin() + 3),
            (std::vector<std::string>{"create hidden", "activate shown", "paint on black"}));
  for (std::size_t i = 3; i < started.Form.Log.size(); ++i)
    EXPECT_EQ(started.Form.Log[i], "paint on black");

  HWND window = started.Window.Handle();
  wchar_t caption[16] = {};
  GetWindowTextW(window, caption, 16);
  EXPECT_STREQ(caption, L"Kelmo");
  RECT outer{}, client{};
  GetWindowRect(window, &outer);
  GetClientRect(window, &client);
  EXPECT_EQ(std::make_pair(outer.left, outer.top), std::make_pair(216L, 139L));
  EXPECT_EQ(std::make_pair(client.right, client.bottom), std::make_pair(737L, 586L));
  LONG style = GetWindowLongW(window, GWL_STYLE);
  EXPECT_TRUE(style & WS_THICKFRAME) << "sizeable";
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_TRUE(style & WS_MAXIMIZEBOX);
  EXPECT_TRUE(style & WS_SYSMENU);
}

// What arrives at the window, as messages or as the system's own actions.
using Arrival = std::function<void(HWND)>;

Arrival Post(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  return [=](HWND window) { PostMessageW(window, message, wParam, lParam); };
}
Arrival Key(WPARAM key, bool repeat = false) {
  return Post(WM_KEYDOWN, key, repeat ? 1 << 30 | 1 : 1);
}
Arrival Exposure() {
  return [](HWND window) { InvalidateRect(window, nullptr, TRUE); };
}

struct DispatchCase {
  const char *Name;
  std::vector<Arrival> Arrivals;
  std::vector<std::string> Expected;
};

const std::vector<DispatchCase> &DispatchCases() {
  static const std::vector<DispatchCase> cases = {
      {"keys by virtual-key code as they come, auto-repeats too",
       {Key('S'), Key('S', true), Key(VK_F2), Key(VK_ESCAPE), Key(VK_LEFT), Key(VK_SPACE),
        Key(VK_VOLUME_MUTE), Key('R'), Key('C'), Key('B'), Key('I')},
       {"key 83", "key 83", "key 113", "key 27", "key 37", "key 32", "key 173", "key 82", "key 67",
        "key 66", "key 73"}},
      {"F10 and keys with Alt come as system keys, and still reach the form",
       {Post(WM_SYSKEYDOWN, VK_F10, 1), Post(WM_SYSKEYDOWN, 'X', 1 | 1 << 29)},
       {"key 121", "key 88"}},
      {"every mouse button, in client coordinates",
       {Post(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(32, 27)),
        Post(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(700, 500)),
        Post(WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(0, 0)),
        Post(WM_XBUTTONDOWN, MAKEWPARAM(MK_XBUTTON1, XBUTTON1), MAKELPARAM(5, 6))},
       {"mouse left 32 27", "mouse right 700 500", "mouse middle 0 0", "mouse other 5 6"}},
      {"focus changes never activate again",
       {Post(WM_ACTIVATE, WA_INACTIVE), Post(WM_ACTIVATE, WA_ACTIVE), Post(WM_KILLFOCUS),
        Post(WM_SETFOCUS), Post(WM_ACTIVATEAPP, TRUE)},
       {}},
      {"exposures wait for the queue, then one repaint on black",
       {Key('S'), Exposure(), Key(VK_UP), Exposure()},
       {"key 83", "key 38", "paint on black"}},
      {"mouse motion, releases, the wheel and characters are not wanted",
       {Post(WM_MOUSEMOVE, 0, MAKELPARAM(10, 10)), Post(WM_LBUTTONUP), Post(WM_MOUSEWHEEL),
        Post(WM_KEYUP, 'S'), Post(WM_CHAR, 's')},
       {}},
  };
  return cases;
}

// One window for every case: under Wine without a window manager, each
// window takes seconds to go away.
TEST(GameWindow, DispatchesWindowMessagesToTheForm) {
  StartedWindow started;
  for (const DispatchCase &test : DispatchCases()) {
    SCOPED_TRACE(test.Name);
    started.Settle();
    for (const Arrival &arrival : test.Arrivals)
      arrival(started.Window.Handle());
    started.Driver.RunPending();
    EXPECT_EQ(started.Form.Log, test.Expected);
    EXPECT_TRUE(started.Reporter.Errors.empty());
  }
}

TEST(GameWindow, HandlerErrorIsReportedAndTheNextEventStillComes) {
  StartedWindow started;
  started.Settle();
  started.Form.FailingKey = VK_F1;
  Key(VK_F1)(started.Window.Handle());
  Key('S')(started.Window.Handle());
  started.Driver.RunPending();
  EXPECT_EQ(started.Form.Log, (std::vector<std::string>{"key 112", "key 83"}));
  EXPECT_EQ(started.Reporter.Errors,
            (std::vector<std::string>{"kelmo09.bmp: No such file or directory"}));
}

// The desktop asks a window whether it still answers by sending it a
// message; during a long handler the heartbeat answers.
TEST(GameWindow, AnswersTheDesktopDuringALongHandler) {
  StartedWindow started;
  started.Settle();
  HWND window = started.Window.Handle();
  std::future<bool> answered;
  started.Form.OnKey = [&](int) {
    answered = std::async(std::launch::async, [window] {
      DWORD_PTR result = 0;
      return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &result) != 0;
    });
    while (answered.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
      started.Screen.TextOut(0, 0, "*");
  };
  Key('S')(window);
  started.Driver.RunPending();
  EXPECT_TRUE(answered.get());
}

// The pixel of the window's client area at (x, y), as 0xRRGGBB.
platform::Color WindowPixel(HWND window, int x, int y) {
  HDC target = GetDC(window);
  COLORREF colour = GetPixel(target, x, y);
  ReleaseDC(window, target);
  return static_cast<platform::Color>(GetRValue(colour) << 16 | GetGValue(colour) << 8 |
                                      GetBValue(colour));
}

// The shared window cases on the Windows window: input is posted to the
// window's message queue as the system would bring it.
class GameWindowUnderTest : public WindowUnderTest {
public:
  explicit GameWindowUnderTest(WindowRig &rig) : Rig(rig) {}
  platform::WindowPort &Port() override { return Window; }

  void Key(int virtualKey) override { testing::Key(virtualKey)(Window.Handle()); }
  void Press(MouseButton button, int x, int y) override {
    UINT message = button == MouseButton::Left    ? WM_LBUTTONDOWN
                   : button == MouseButton::Right ? WM_RBUTTONDOWN
                                                  : WM_MBUTTONDOWN;
    PostMessageW(Window.Handle(), message, 0, MAKELPARAM(x, y));
  }
  void AskToClose() override { PostMessageW(Window.Handle(), WM_CLOSE, 0, 0); }
  bool Resize(int width, int height) override {
    RECT outer{}, client{};
    GetWindowRect(Window.Handle(), &outer);
    GetClientRect(Window.Handle(), &client);
    SetWindowPos(Window.Handle(), nullptr, 0, 0, outer.right - outer.left + width - client.right,
                 outer.bottom - outer.top + height - client.bottom, SWP_NOMOVE | SWP_NOZORDER);
    UpdateWindow(Window.Handle());
    GetClientRect(Window.Handle(), &client);
    EXPECT_EQ(std::make_pair(client.right, client.bottom),
              std::make_pair(static_cast<LONG>(width), static_cast<LONG>(height)));
    return true;
  }
  platform::Color Shown(int x, int y) override { return WindowPixel(Window.Handle(), x, y); }
  bool SystemHoldsInput() override {
    MSG waiting;
    return PeekMessageW(&waiting, Window.Handle(), WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE) ||
           PeekMessageW(&waiting, Window.Handle(), WM_MOUSEFIRST, WM_MOUSELAST, PM_NOREMOVE);
  }
  void RunPending() override { Rig.Driver.RunPending(); }

private:
  WindowRig &Rig;
  windows::Window Window{MainWindowSpec(), Rig.Screen, Rig.Driver};
};

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowPortTest,
    ::testing::Values(WindowPortOf<GameWindowUnderTest, windows::MediaPlayer>("Windows")),
    WindowPortName);

// Moved to a monitor at 192 DPI, the window shows the canvas at twice its
// size at the place the system suggests, each canvas pixel a 2 x 2 block,
// and presses map back to the canvas pixel under them (the sound switch's
// left edge, canvas column 569, begins at client column 1138). At 144 DPI
// it is the canvas's own size again.
TEST(GameWindow, FollowsTheScaleOfTheMonitorItMovesTo) {
  StartedWindow started;
  HWND window = started.Window.Handle();
  RECT suggested{100, 50, 900, 700};
  SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
  UpdateWindow(window);
  started.Driver.RunPending(); // the resize repaints
  started.Screen.PenColor = platform::clYellow;
  started.Screen.Rectangle(568, 300, 569, 301); // one canvas pixel
  started.Window.Present(false);
  RECT outer{}, client{};
  GetWindowRect(window, &outer);
  GetClientRect(window, &client);
  EXPECT_EQ(std::make_pair(outer.left, outer.top), std::make_pair(100L, 50L));
  EXPECT_EQ(std::make_pair(client.right, client.bottom), std::make_pair(1474L, 1172L));
  EXPECT_EQ(started.Window.Scale(), 2);
  const std::pair<int, int> places[] = {{0, 0}, {736, 585}, {300, 200}, {568, 300}, {569, 300}};
  for (auto [x, y] : places)
    for (int dy : {0, 1})
      for (int dx : {0, 1})
        EXPECT_EQ(WindowPixel(window, 2 * x + dx, 2 * y + dy),
                  started.Screen.Pixel(x, y) & 0xFFFFFF)
            << "canvas " << x << ", " << y << " at " << 2 * x + dx << ", " << 2 * y + dy;
  EXPECT_EQ(WindowPixel(window, 1137, 601), platform::clYellow);
  EXPECT_NE(WindowPixel(window, 1138, 601), platform::clYellow);

  started.Settle();
  PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1137, 601));
  PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1138, 600));
  PostMessageW(window, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(1473, 1171));
  started.Driver.RunPending();
  EXPECT_EQ(started.Form.Log, (std::vector<std::string>{"mouse left 568 300", "mouse left 569 300",
                                                        "mouse right 736 585"}));

  SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
  GetClientRect(window, &client);
  EXPECT_EQ(std::make_pair(client.right, client.bottom), std::make_pair(737L, 586L));
  EXPECT_EQ(started.Window.Scale(), 1);
}

// Windows ends the process once it has told the window that the session
// ends: the farewell runs before the window answers.
TEST(GameWindow, SessionEndRunsTheFarewellAtOnce) {
  StartedWindowWith<RecordingHost> started;
  started.Settle();
  started.Form.OnClose = [&started] { started.Form.Log.push_back("the farewell went on"); };
  EXPECT_TRUE(SendMessageW(started.Window.Handle(), WM_QUERYENDSESSION, 0, 0));
  SendMessageW(started.Window.Handle(), WM_ENDSESSION, TRUE, 0);
  EXPECT_EQ(started.Form.Log, (std::vector<std::string>{"close", "the farewell went on"}));
  EXPECT_EQ(started.Process.Statuses, (std::vector<int>{0}));
}

// Without an icon in the program's resources (as in this test program), the
// window's icon is made from the picture it is given.
TEST(GameWindow, TakesItsIconFromThePicture) {
  StartedWindow started;
  platform::Bitmap picture;
  picture.Assign(32, 32, std::vector<std::uint32_t>(32 * 32, 0xFF2060A0u));
  started.Window.SetIcon(picture);
  EXPECT_NE(SendMessageW(started.Window.Handle(), WM_GETICON, ICON_BIG, 0), 0);
  EXPECT_NE(SendMessageW(started.Window.Handle(), WM_GETICON, ICON_SMALL, 0), 0);
}

} // namespace
} // namespace kelmo::testing
