/*
 * Drives platform::Application through SDL with forms that mainly log their calls, and checks what
 * reaches the form, the error reporter and the window's surface. A test builds the canvas, form
 * and reporter, then the application over them, and calls Start, which is expected to run create,
 * activate and the first paint. Later input goes through SDL's event queue: the test pushes events
 * or raises signals, then calls DispatchPending. Start-up traffic is drained and the logs cleared
 * first wherever exact logs of later events are compared.
 */
#include "app/main_window.h"
#include "platform/canvas.h"
#include "platform/form_events.h"
#include "platform/platform_error.h"
#include "platform/sdl/application.h"
#include "platform/sdl/sdl_media_player.h"
#include "platform/sdl/sdl_video.h"
#include "support/fakes.h"
#include "support/temp_dir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <functional>

namespace kelmo::testing {
namespace {

using platform::Canvas;
using platform::MouseButton;

// Writes down each event as it reaches the form, with what the form could
// see at that moment.
class RecordingForm : public platform::FormEvents {
public:
  explicit RecordingForm(Canvas &canvas) : Screen(canvas) {}

  void FormCreate() override { Log.push_back(std::string("create ") + WindowState()); }
  void FormActivate() override {
    Log.push_back(std::string("activate ") + WindowState());
    Screen.Rectangle(200, 180, 400, 280); // like the waiting message
  }
  // All pixels are read before the marks are drawn. The marks of an earlier paint would therefore
  // turn the entry into "paint over old drawing" unless the canvas was cleared in between.
  void FormPaint() override {
    bool black = true;
    for (std::uint32_t pixel : Screen.Pixels())
      black = black && pixel == platform::OpaquePixel(platform::clBlack);
    Log.push_back(black ? "paint on black" : "paint over old drawing");
    // Marks at the canvas corners show where it lands in the window.
    Screen.PenColor = platform::clWhite;
    Screen.Rectangle(0, 0, 1, 1);
    // Right and bottom are exclusive, so this covers one pixel: on a 737 by 586 canvas it is (736,
    // 585), which the unscaled-canvas test reads back.
    Screen.Rectangle(Screen.Width() - 1, Screen.Height() - 1, Screen.Width(), Screen.Height());
  }
  // The key is logged before the throw, so a failing key still appears in the log. The rectangle
  // dirties the canvas, which lets a later paint show whether it was blackened first.
  void FormKeyDown(int key) override {
    Log.push_back("key " + std::to_string(key));
    if (key == FailingKey)
      throw platform::PlatformError("kelmo09.bmp", "No such file or directory");
    Screen.Rectangle(100, 100, 110, 110);
  }
  void FormMouseDown(MouseButton button, int x, int y) override {
    // Indexed by the enumerator's value, so the order here must match that of MouseButton.
    const char *names[] = {"left", "middle", "right", "other"};
    Log.push_back(std::string("mouse ") + names[static_cast<int>(button)] + " " +
                  std::to_string(x) + " " + std::to_string(y));
  }
  void FormClose() override { Log.push_back("close"); }

  // Must be set before FormCreate runs, because WindowState reads this window's flags.
  SDL_Window *Window = nullptr;
  std::vector<std::string> Log;
  // Starts at -1 rather than 0, since a key without a code arrives as 0 and would otherwise throw.
  int FailingKey = -1;

private:
  const char *WindowState() const {
    return SDL_GetWindowFlags(Window) & SDL_WINDOW_SHOWN ? "shown" : "hidden";
  }
  Canvas &Screen;
};

// A started application on the dummy video driver around a recording form.
struct StartedApplication {
  StartedApplication()
      : Screen(737, 586, Text), Form(Screen), App(MainWindowSpec(), Screen, Form, Reporter) {
    // The window exists only once App is constructed, yet Start already calls handlers that look
    // at it, so the form gets it between the two.
    Form.Window = App.Window();
    App.Start();
  }
  // Members are constructed in this order and destroyed in reverse. Screen takes Text, Form takes
  // Screen, and App takes Screen, Form and Reporter, so each must stay below what it uses, with
  // Video outliving them all.
  platform::SdlVideo Video;
  BoxTextRasterizer Text;
  Canvas Screen;
  RecordingForm Form;
  RecordingReporter Reporter;
  platform::Application App;
};

TEST(Application, StartsWithCreateThenActivateOnceThenPaintOnBlack) {
  StartedApplication started;
  // The whole log is compared, so a second activation or an extra paint fails too. "paint on
  // black" also shows that the rectangle FormActivate drew was gone by then.
  EXPECT_EQ(started.Form.Log,
            (std::vector<std::string>{"create hidden", "activate shown", "paint on black"}));
  SDL_Window *window = started.App.Window();
  EXPECT_STREQ(SDL_GetWindowTitle(window), "Kelmo");
  int x = 0, y = 0, width = 0, height = 0;
  SDL_GetWindowPosition(window, &x, &y);
  SDL_GetWindowSize(window, &width, &height);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(216, 139));
  EXPECT_EQ(std::make_pair(width, height), std::make_pair(737, 586));
  EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_RESIZABLE);
}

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
  // The complete log in order; an empty list means that nothing may reach the form.
  std::vector<std::string> Expected;
};

const std::vector<DispatchCase> &DispatchCases() {
  // In the exposure case both keys are logged first, then two exposures and a size change collapse
  // into one paint. That paint must find black although each key handler has just drawn a
  // rectangle.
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

TEST(Application, DispatchesWindowEventsToTheForm) {
  for (const DispatchCase &test : DispatchCases()) {
    SCOPED_TRACE(test.Name);
    // A new application for each case keeps drawing and pending repaints from leaking into the
    // next one.
    StartedApplication started;
    started.App.DispatchPending(); // whatever showing the window brought
    started.Form.Log.clear();
    // SDL_PushEvent takes a non-const pointer, hence the copy of each const event. SDL copies it
    // again into its queue, so the loop variable may go away.
    for (SDL_Event event : test.Events)
      SDL_PushEvent(&event);
    started.App.DispatchPending();
    EXPECT_EQ(started.Form.Log, test.Expected);
    EXPECT_TRUE(started.Reporter.Errors.empty());
  }
}

// F1 arrives as 112 and throws after logging; S must still arrive as 83 in the same
// DispatchPending call. The reporter's text joins the error's file and reason with a colon.
TEST(Application, HandlerErrorIsReportedAndTheNextEventStillComes) {
  StartedApplication started;
  started.App.DispatchPending();
  started.Form.Log.clear();
  started.Form.FailingKey = platform::vk::F1;
  for (SDL_Event event : {Key(SDLK_F1, SDL_SCANCODE_F1), Key(SDLK_s, SDL_SCANCODE_S)})
    SDL_PushEvent(&event);
  started.App.DispatchPending();
  EXPECT_EQ(started.Form.Log, (std::vector<std::string>{"key 112", "key 83"}));
  EXPECT_EQ(started.Reporter.Errors,
            (std::vector<std::string>{"kelmo09.bmp: No such file or directory"}));
}

// The pixel of the window's surface at (x, y), as 0xRRGGBB.
platform::Color WindowPixel(SDL_Surface *surface, int x, int y) {
  // Zeroed because a format may use fewer than four bytes per pixel, and the copy then fills only
  // part of it. Rows are stepped by pitch, since they can be padded beyond width times pixel size.
  std::uint32_t raw = 0;
  std::memcpy(&raw,
              static_cast<std::uint8_t *>(surface->pixels) + y * surface->pitch +
                  x * surface->format->BytesPerPixel,
              surface->format->BytesPerPixel);
  Uint8 r = 0, g = 0, b = 0;
  SDL_GetRGB(raw, surface->format, &r, &g, &b);
  return static_cast<platform::Color>(r << 16 | g << 8 | b);
}

TEST(Application, ShowsTheCanvasUnscaledAtTheTopLeft) {
  StartedApplication started;
  // Larger than the canvas by 63 columns and 64 rows, so a stretched or centred picture would
  // differ from the expected pixels.
  SDL_SetWindowSize(started.App.Window(), 800, 650);
  started.App.DispatchPending(); // the resize repaints
  // Fetched after the resize, because SDL invalidates a window's earlier surface when its size
  // changes.
  SDL_Surface *surface = SDL_GetWindowSurface(started.App.Window());
  ASSERT_NE(surface, nullptr);
  ASSERT_EQ(std::make_pair(surface->w, surface->h), std::make_pair(800, 650));
  for (int y = 0; y < surface->h; ++y)
    for (int x = 0; x < surface->w; ++x) {
      // Inside the canvas the window must match it pixel for pixel, with the top byte masked off
      // to leave 0xRRGGBB; the margin must be black.
      bool onCanvas = x < started.Screen.Width() && y < started.Screen.Height();
      platform::Color expected =
          onCanvas ? started.Screen.Pixel(x, y) & 0xFFFFFF : platform::clBlack;
      ASSERT_EQ(WindowPixel(surface, x, y), expected) << "at " << x << ", " << y;
    }
  EXPECT_EQ(WindowPixel(surface, 736, 585), platform::clWhite); // the corner mark
}

// Inside a handler's busy loop nothing returns to the event loop, yet what is
// drawn reaches the window once a refresh interval has passed.
TEST(Application, DrawingInsideALongHandlerReachesTheWindow) {
  StartedApplication started;
  // The wait comes before the drawing, so the refresh interval has already passed when Rectangle
  // is called. No DispatchPending follows: the drawing call itself has to bring the pixel to the
  // window.
  SDL_Delay(2 * platform::Application::RefreshMs);
  started.Screen.PenColor = platform::clYellow;
  started.Screen.Rectangle(300, 300, 301, 301);
  SDL_Surface *surface = SDL_GetWindowSurface(started.App.Window());
  EXPECT_EQ(WindowPixel(surface, 300, 300), platform::clYellow);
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
  // The entry is written only if Open returns. An exception from Open leaves the log empty, which
  // is how the test tells a farewell that stopped from one that went on.
  void Farewell(const std::string &way) {
    Player.FileName = Cue;
    Player.Open();
    Log.push_back(way + ": the farewell went on");
  }
  platform::MediaPlayer &Player;
};

// Without its farewell cue the program must still end when the desktop or
// the system asks: the failure is reported once and the farewell goes on.
// The game's own ways out (Esc here) stop at the error and play on.
TEST(Application, CloseRequestsEndTheProgramEvenWithoutTheFarewellCue) {
  struct Way {
    const char *Name;
    std::function<void()> Ask;
    const char *Expected; // nothing: the farewell stopped at the error
  };
  // raise returns only after the signal's handler has run, so the request is there for the
  // following DispatchPending. Without a handler, the default action of these three signals would
  // end the test process.
  const Way ways[] = {
      {"the window's close button",
       [] {
         SDL_Event close = Window(SDL_WINDOWEVENT_CLOSE);
         SDL_PushEvent(&close);
       },
       "close: the farewell went on"},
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
  platform::SdlVideo video;
  BoxTextRasterizer text;
  Canvas screen(737, 586, text);
  platform::SdlMediaPlayer player;
  FarewellForm form(player);
  form.Cue = dir.File("voltage.wav"); // missing
  RecordingReporter reporter;
  platform::Application app(MainWindowSpec(), screen, form, reporter);
  // The application gets the same player through which the form opens its cue.
  app.SetPlayer(&player);
  app.Start();
  app.DispatchPending();

  // FormClose returns here instead of ending the program, so one application can serve all the
  // ways in turn, with both logs cleared before each.
  for (const Way &way : ways) {
    SCOPED_TRACE(way.Name);
    form.Log.clear();
    reporter.Errors.clear();
    way.Ask();
    app.DispatchPending();
    EXPECT_EQ(form.Log,
              way.Expected ? std::vector<std::string>{way.Expected} : std::vector<std::string>{});
    // Fatal on a mismatch, since the next line reads the first error. Finding the cue's path at
    // position 0 means the message begins with it.
    ASSERT_EQ(reporter.Errors.size(), 1u);
    EXPECT_EQ(reporter.Errors[0].find(form.Cue), 0u) << reporter.Errors[0];
  }
}

} // namespace
} // namespace kelmo::testing
