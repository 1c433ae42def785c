/*
 * Drives SDL's window through the form driver and compares what the form logged, what the reporter
 * and host recorded, and which pixels the window holds. Input is put into SDL's own queue, or
 * raised as a signal, and has its effect checked after RunPending, so each test follows the order
 * start, settle, push, run, compare. The helpers at the top build events with the fields a test
 * cares about. One adapter puts the same window through the shared window cases, and the last test
 * covers ending the program while a sound file is missing.
 */
#include "app/main_window.h"
#include "backends/sdl/media_player.h"
#include "backends/sdl/video.h"
#include "backends/sdl/window.h"
#include "platform/drawing/canvas.h"
#include "platform/driver/farewell_player.h"
#include "platform/driver/form_driver.h"
#include "platform/driver/form_events.h"
#include "support/fakes.h"
#include "support/recording_form.h"
#include "support/temp_dir.h"
#include "support/window_port_contract.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <functional>

namespace kelmo::testing {
namespace {

using platform::Canvas;
using platform::FormDriver;
using platform::MouseButton;
namespace vk = platform::vk;

// A started window on the dummy video driver, run by the form driver around
// a recording form.
struct StartedWindow {
  explicit StartedWindow(int scale = 1) : Window{MainWindowSpec(), Screen, Driver, scale} {
    // Has to be set before Start, which already makes the form log "create hidden" and "activate
    // shown". The flags are read at each call, so every entry tells the state at that moment.
    Form.WindowState = [this] {
      return std::string(SDL_GetWindowFlags(Window.Handle()) & SDL_WINDOW_SHOWN ? "shown"
                                                                                : "hidden");
    };
    Driver.Connect(Form, Window);
    Driver.Start();
  }
  // Handles what showing the window brought and forgets what the form saw.
  void Settle() {
    // Showing the window can leave exposures in the queue. Unless they are handled here, a test
    // would find an extra "paint on black" in its log.
    Driver.RunPending();
    Form.Log.clear();
  }
  // Members are built in this order and destroyed in reverse: SDL's video is up before the window
  // opens and goes down after it has closed, and the canvas and driver outlive the window that
  // refers to them.
  sdl::Video Video;
  BoxTextRasterizer Text;
  Canvas Screen{737, 586, Text};
  RecordingForm Form{Screen};
  RecordingReporter Reporter;
  RecordingHost Host;
  FormDriver Driver{Screen, Reporter, Host};
  sdl::Window Window{MainWindowSpec(), Screen, Driver};
};

TEST(SdlWindow, OpensHiddenThenShowsForTheActivationAtItsPlaceAndSize) {
  StartedWindow started;
  EXPECT_EQ(started.Form.Log,
            (std::vector<std::string>{"create hidden", "activate shown", "paint on black"}));
  SDL_Window *window = started.Window.Handle();
  EXPECT_STREQ(SDL_GetWindowTitle(window), "Kelmo");
  int x = 0, y = 0, width = 0, height = 0;
  SDL_GetWindowPosition(window, &x, &y);
  SDL_GetWindowSize(window, &width, &height);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(216, 139));
  EXPECT_EQ(std::make_pair(width, height), std::make_pair(737, 586));
  EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_RESIZABLE);
}

// SDL names a letter by its lower-case character, so SDLK_s is 115, while the form is expected to
// see 83, the virtual-key code of S. Fields not set here stay zero, the window's number among
// them.
SDL_Event Key(SDL_Keycode key, SDL_Scancode place, bool repeat = false) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.repeat = repeat;
  event.key.keysym.sym = key;
  event.key.keysym.scancode = place;
  return event;
}

SDL_Event Mouse(Uint8 button, int x, int y) {
  SDL_Event event{};
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.state = SDL_PRESSED;
  event.button.button = button;
  event.button.x = x;
  event.button.y = y;
  return event;
}

SDL_Event OfType(Uint32 type) {
  SDL_Event event{};
  event.type = type;
  return event;
}

SDL_Event Window(SDL_WindowEventID what) {
  SDL_Event event = OfType(SDL_WINDOWEVENT);
  event.window.event = what;
  return event;
}

struct DispatchCase {
  const char *Name;
  std::vector<SDL_Event> Events;
  std::vector<std::string> Expected;
};

const std::vector<DispatchCase> &DispatchCases() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<DispatchCase> cases = {
      {"keys by virtual-key code, auto-repeats too",
       {Key(SDLK_s, SDL_SCANCODE_S), Key(SDLK_s, SDL_SCANCODE_S, true),
        Key(SDLK_F2, SDL_SCANCODE_F2), Key(SDLK_MUTE, SDL_SCANCODE_MUTE)},
       {"key 83", "key 83", "key 113", "key 0"}},
      {"every mouse button, in client coordinates",
       {Mouse(SDL_BUTTON_LEFT, 32, 27), Mouse(SDL_BUTTON_RIGHT, 700, 500),
        Mouse(SDL_BUTTON_MIDDLE, 0, 0), Mouse(SDL_BUTTON_X1, 5, 6)},
       {"mouse left 32 27", "mouse right 700 500", "mouse middle 0 0", "mouse other 5 6"}},
      {"focus changes never activate again",
       {Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_FOCUS_GAINED),
        Window(SDL_WINDOWEVENT_HIDDEN), Window(SDL_WINDOWEVENT_SHOWN),
        Window(SDL_WINDOWEVENT_TAKE_FOCUS)},
       {}},
      {"closing the window asks the form once", {Window(SDL_WINDOWEVENT_CLOSE)}, {"close"}},
      {"a quit request from outside asks the form", {OfType(SDL_QUIT)}, {"close"}},
      {"exposures wait for the queue, then one repaint on black",
       {Key(SDLK_s, SDL_SCANCODE_S), Window(SDL_WINDOWEVENT_EXPOSED), Key(SDLK_UP, SDL_SCANCODE_UP),
        Window(SDL_WINDOWEVENT_SIZE_CHANGED), Window(SDL_WINDOWEVENT_EXPOSED)},
       {"key 83", "key 38", "paint on black"}},
      {"mouse motion, releases and the wheel are not wanted",
       {OfType(SDL_MOUSEMOTION), OfType(SDL_MOUSEBUTTONUP), OfType(SDL_MOUSEWHEEL),
        OfType(SDL_KEYUP), OfType(SDL_TEXTINPUT)},
       {}},
  };
  return cases;
}

TEST(SdlWindow, HandsTheSystemsEventsToTheForm) {
  for (const DispatchCase &test : DispatchCases()) {
    SCOPED_TRACE(test.Name);
    // A new window for each case, so no event or repaint is carried over from the case before.
    StartedWindow started;
    started.Settle();
    // Copied because SDL_PushEvent wants a pointer to a non-const event. SDL takes its own copy,
    // so the loop variable may go. The whole list is queued before anything runs, which is how two
    // exposures can end in one paint after both keys.
    for (SDL_Event event : test.Events)
      SDL_PushEvent(&event);
    started.Driver.RunPending();
    EXPECT_EQ(started.Form.Log, test.Expected);
    EXPECT_TRUE(started.Reporter.Errors.empty());
  }
}

// The pixel of the window's surface at (x, y), as 0xRRGGBB.
platform::Color WindowPixel(SDL_Surface *surface, int x, int y) {
  // Starts at zero because a format of fewer than four bytes a pixel fills only part of it.
  std::uint32_t raw = 0;
  // Rows are pitch bytes apart, which may be more than width times pixel size. Copying bytes also
  // avoids reading a pixel at an address not aligned for 32 bits.
  std::memcpy(&raw,
              static_cast<std::uint8_t *>(surface->pixels) + y * surface->pitch +
                  x * surface->format->BytesPerPixel,
              surface->format->BytesPerPixel);
  Uint8 r = 0, g = 0, b = 0;
  SDL_GetRGB(raw, surface->format, &r, &g, &b);
  return static_cast<platform::Color>(r << 16 | g << 8 | b);
}

// The shared window cases on the desktop's window, on SDL's dummy video
// driver: input is pushed into SDL's queue as the system would bring it.
class SdlWindowUnderTest : public WindowUnderTest {
public:
  explicit SdlWindowUnderTest(WindowRig &rig) : Rig(rig) {}
  platform::WindowPort &Port() override { return Window; }

  // Knows only the four keys listed. Any other fails the test and queues nothing, so a shared case
  // that uses a new key needs a row here.
  void Key(int virtualKey) override {
    struct Place {
      int Key;
      SDL_Keycode Sym;
      SDL_Scancode Code;
    };
    static const Place places[] = {{vk::A, SDLK_a, SDL_SCANCODE_A},
                                   {vk::S, SDLK_s, SDL_SCANCODE_S},
                                   {vk::F2, SDLK_F2, SDL_SCANCODE_F2},
                                   {vk::Down, SDLK_DOWN, SDL_SCANCODE_DOWN}};
    for (const Place &place : places)
      if (place.Key == virtualKey) {
        // Qualified because the member Key hides the free function of that name; AskToClose does
        // the same for Window.
        SDL_Event event = testing::Key(place.Sym, place.Code);
        SDL_PushEvent(&event);
        return;
      }
    ADD_FAILURE() << "no SDL key for " << virtualKey;
  }
  void Press(MouseButton button, int x, int y) override {
    SDL_Event event = Mouse(button == MouseButton::Left    ? SDL_BUTTON_LEFT
                            : button == MouseButton::Right ? SDL_BUTTON_RIGHT
                                                           : SDL_BUTTON_MIDDLE,
                            x, y);
    SDL_PushEvent(&event);
  }
  void AskToClose() override {
    SDL_Event close = testing::Window(SDL_WINDOWEVENT_CLOSE);
    SDL_PushEvent(&close);
  }
  bool Resize(int width, int height) override {
    SDL_SetWindowSize(Window.Handle(), width, height);
    return true;
  }
  platform::Color Shown(int x, int y) override {
    // The surface is fetched anew at each call, since SDL invalidates the old one when the window
    // is resized.
    return WindowPixel(SDL_GetWindowSurface(Window.Handle()), x, y);
  }
  bool SystemHoldsInput() override {
    // With no buffer and SDL_PEEKEVENT this counts events and leaves them queued. The range runs
    // by event number from key presses to button presses, with key releases and mouse motion
    // between; window events, such as a close request, lie outside it.
    return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_MOUSEBUTTONDOWN) > 0;
  }
  void RunPending() override { Rig.Driver.RunPending(); }

private:
  // Must stay above Window, whose initializer reads the canvas and driver through it.
  WindowRig &Rig;
  sdl::Video Video;
  sdl::Window Window{MainWindowSpec(), Rig.Screen, Rig.Driver};
};

INSTANTIATE_TEST_SUITE_P(
    Desktop, WindowPortTest,
    ::testing::Values(WindowPortOf<SdlWindowUnderTest, sdl::MediaPlayer>("Desktop")),
    WindowPortName);

// At scale 2 the window is twice the canvas, at twice its place, each canvas
// pixel a 2 x 2 block of the window's, and presses map back to the canvas
// pixel under them: the sound switch's left edge, canvas column 569, begins
// at window column 1138.
TEST(SdlWindow, ShowsTheCanvasScaledAndMapsPressesBack) {
  StartedWindow started(2);
  SDL_Window *window = started.Window.Handle();
  int x = 0, y = 0, width = 0, height = 0;
  SDL_GetWindowPosition(window, &x, &y);
  SDL_GetWindowSize(window, &width, &height);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(432, 278));
  EXPECT_EQ(std::make_pair(width, height), std::make_pair(1474, 1172));
  started.Settle(); // the first paint
  started.Screen.PenColor = platform::clYellow;
  started.Screen.Rectangle(568, 300, 569, 301); // one canvas pixel
  started.Window.Present(false);
  SDL_Surface *surface = SDL_GetWindowSurface(window);
  ASSERT_NE(surface, nullptr);
  // Integer division finds the canvas pixel: window columns 1136 and 1137 both give 568. The mask
  // drops the canvas pixel's top byte, which WindowPixel never fills. ASSERT stops at the first
  // difference instead of reporting up to 1,727,528 of them.
  for (int wy = 0; wy < surface->h; ++wy)
    for (int wx = 0; wx < surface->w; ++wx)
      ASSERT_EQ(WindowPixel(surface, wx, wy), started.Screen.Pixel(wx / 2, wy / 2) & 0xFFFFFF)
          << "at " << wx << ", " << wy;
  // The yellow pixel covers columns 1136 to 1137 and rows 600 to 601, so this is its last window
  // pixel and 1138 belongs to the next block.
  EXPECT_EQ(WindowPixel(surface, 1137, 601), platform::clYellow);
  EXPECT_NE(WindowPixel(surface, 1138, 601), platform::clYellow);

  started.Settle();
  // Either side of a block border, then the window's last pixel: 1473 / 2 is 736 and 1171 / 2 is
  // 585, the canvas's last column and row.
  for (SDL_Event event : {Mouse(SDL_BUTTON_LEFT, 1137, 601), Mouse(SDL_BUTTON_LEFT, 1138, 600),
                          Mouse(SDL_BUTTON_RIGHT, 1473, 1171)})
    SDL_PushEvent(&event);
  started.Driver.RunPending();
  EXPECT_EQ(started.Form.Log, (std::vector<std::string>{"mouse left 568 300", "mouse left 569 300",
                                                        "mouse right 736 585"}));
}

// Says farewell as the game does, on a close request and on any key: opens
// the farewell cue, and would then wait and end the program.
class FarewellForm : public platform::FormEvents {
public:
  explicit FarewellForm(platform::MediaPlayer &player) : Player(player) {}
  void FormCreate() override {}
  void FormActivate() override {}
  void FormPaint() override {}
  void FormKeyDown(int) override { Farewell("key"); }
  void FormMouseDown(MouseButton, int, int) override {}
  void FormClose() override { Farewell("close"); }

  std::string Cue;
  std::vector<std::string> Log;

private:
  void Farewell(const std::string &way) {
    Player.FileName = Cue;
    // When the failure leaves Open as an exception, the log line below is skipped; its presence
    // tells that the farewell went on.
    Player.Open();
    Log.push_back(way + ": the farewell went on");
  }
  platform::MediaPlayer &Player;
};

// Without its farewell cue the program must still end when the system asks
// by a signal (the close button is a shared case): the failure is reported
// once and the farewell goes on to the end with status 0. The game's own
// ways out (Esc here) stop at the error and play on.
TEST(SdlWindow, CloseRequestsEndTheProgramEvenWithoutTheFarewellCue) {
  struct Way {
    const char *Name;
    std::function<void()> Ask;
    const char *Expected; // nothing: the farewell stopped at the error
  };
  // The default action of all three signals would end the test program itself, so handlers must be
  // in place before Ask runs.
  const Way ways[] = {
      {"SIGTERM", [] { std::raise(SIGTERM); }, "close: the farewell went on"},
      {"SIGINT", [] { std::raise(SIGINT); }, "close: the farewell went on"},
      {"SIGHUP", [] { std::raise(SIGHUP); }, "close: the farewell went on"},
      {"Esc",
       [] {
         SDL_Event escape = Key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
         SDL_PushEvent(&escape);
       },
       nullptr},
  };
  TempDir dir;
  sdl::Video video;
  BoxTextRasterizer text;
  Canvas screen(737, 586, text);
  sdl::MediaPlayer sound;
  RecordingReporter reporter;
  platform::FarewellPlayer player(sound, reporter);
  FarewellForm form(player);
  form.Cue = dir.File("voltage.wav"); // missing
  RecordingHost host;
  FormDriver driver(screen, reporter, host);
  sdl::Window window(MainWindowSpec(), screen, driver);
  // The driver gets the same player the form opens its cue on.
  driver.Connect(form, window, &player);
  driver.Start();
  // Clears away what showing the window queued, before the first way is tried.
  driver.RunPending();

  // One window and driver serve all the ways, so a close must leave them able to handle the next
  // request; only the records are emptied.
  for (const Way &way : ways) {
    SCOPED_TRACE(way.Name);
    form.Log.clear();
    reporter.Errors.clear();
    host.Statuses.clear();
    way.Ask();
    driver.RunPending();
    EXPECT_EQ(form.Log,
              way.Expected ? std::vector<std::string>{way.Expected} : std::vector<std::string>{});
    ASSERT_EQ(reporter.Errors.size(), 1u);
    // Position 0: the message has to begin with the cue's path.
    EXPECT_EQ(reporter.Errors[0].find(form.Cue), 0u) << reporter.Errors[0];
    // A close ends with status 0, while Esc must not end the program at all.
    EXPECT_EQ(host.Statuses, way.Expected ? std::vector<int>{0} : std::vector<int>{});
  }
}

} // namespace
} // namespace kelmo::testing
