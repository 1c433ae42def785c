#include "platform/driver/farewell_player.h"
#include "platform/driver/form_driver.h"
#include "platform/driver/form_events.h"
#include "platform/driver/key_rules.h"
#include "support/fake_port.h"
#include "support/fakes.h"
#include "support/recording_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace kelmo::testing {
namespace {

using platform::FormDriver;
using platform::MouseButton;

// A driver around a recording form on a fake window, started.
struct Driven {
  explicit Driven(bool start = true) {
    Form.WindowState = [this] { return std::string(Port.Shown ? "shown" : "hidden"); };
    Driver.Connect(Form, Port);
    if (start)
      Driver.Start();
  }
  // Runs what waits and forgets what the form saw so far.
  void Settle() {
    Driver.RunPending();
    Form.Log.clear();
    Port.PresentedAt.clear();
  }
  // A busy loop inside a handler: a drawing each millisecond.
  void DrawFor(int milliseconds) {
    for (int ms = 0; ms < milliseconds; ++ms) {
      Port.Now += 1;
      Screen.Rectangle(300, 300, 301, 301);
    }
  }

  // Members are built in this order and destroyed in reverse: the canvas needs the text
  // rasterizer, and the form, the driver and the port need the canvas, so the order must stay.
  BoxTextRasterizer Text;
  platform::Canvas Screen{737, 586, Text};
  RecordingForm Form{Screen};
  RecordingReporter Reporter;
  RecordingHost Host;
  FormDriver Driver{Screen, Reporter, Host};
  FakePort Port{Screen};
};

TEST(FormDriver, StartsWithCreateThenActivatesOnceInTheShownWindowThenPaintsOnBlack) {
  Driven driven;
  EXPECT_EQ(driven.Form.Log,
            (std::vector<std::string>{"create hidden", "activate shown", "paint on black"}));
  EXPECT_FALSE(driven.Port.PresentedAt.empty());
  EXPECT_EQ(driven.Form.MaxDepth, 0);
}

TEST(FormDriver, InputDuringAHandlerWaitsInOrderAndNoHandlerStartsInsideAnother) {
  Driven driven;
  driven.Settle();
  driven.Form.OnKey = [&](int key) {
    if (key == 1)
      driven.DrawFor(100);
  };
  bool pressed = false;
  driven.Port.OnPump = [&] {
    // Acts once, and only while a form handler is running; input posted from a pump outside a
    // handler would not test the waiting.
    if (pressed || driven.Form.Depth == 0)
      return;
    pressed = true; // the player presses on while the first key's handler runs
    driven.Driver.KeyDown(2);
    driven.Driver.MouseDown(MouseButton::Right, 10, 20);
    driven.Driver.Exposed();
    driven.Driver.KeyDown(3);
    // This nested call must start nothing, or key 2 would run inside key 1 and MaxDepth would
    // reach 2. The exposure posted before key 3 is still painted after it.
    driven.Driver.RunPending(); // as a system's message handler might try
  };
  driven.Driver.KeyDown(1);
  driven.Driver.RunPending();
  EXPECT_TRUE(pressed);
  EXPECT_EQ(driven.Form.Log, (std::vector<std::string>{"key 1", "key 2", "mouse right 10 20",
                                                       "key 3", "paint on black"}));
  EXPECT_EQ(driven.Form.MaxDepth, 1);
}

// The README promises 4096 waiting presses: a burst while a handler runs
// acts in full and in order, the presses past it are dropped, and a close
// request after them still ends the game.
TEST(FormDriver, HoldsABoundedQueueOfPressesButAlwaysTakesACloseRequest) {
  constexpr int Promised = 4096;
  struct Case {
    const char *Name;
    int Presses;
    int Acted;
  } cases[] = {
      {"one under the bound", Promised - 1, Promised - 1},
      {"just at the bound", Promised, Promised},
      {"one past it", Promised + 1, Promised},
      {"far past it", Promised + 500, Promised},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    Driven driven;
    driven.Settle();
    driven.Form.OnKey = [&](int) {
      // Each press a cell of its own, so that the order shows.
      for (int i = 0; i < c.Presses; ++i)
        driven.Driver.MouseDown(MouseButton::Left, i % 700, i / 700);
      driven.Driver.CloseRequested();
    };
    driven.Driver.KeyDown(1);
    driven.Driver.RunPending();

    std::vector<std::string> expected = {"key 1"};
    for (int i = 0; i < c.Acted; ++i)
      expected.push_back("mouse left " + std::to_string(i % 700) + " " + std::to_string(i / 700));
    expected.push_back("close");
    const std::vector<std::string> &got = driven.Form.Log;
    EXPECT_EQ(got.size(), expected.size()) << "events";
    for (std::size_t i = 0; i < std::min(got.size(), expected.size()); ++i)
      if (got[i] != expected[i]) {
        ADD_FAILURE() << "event " << i << ": expected " << expected[i] << ", got " << got[i];
        break;
      }
    EXPECT_EQ(driven.Host.Statuses, std::vector<int>{0});
  }
}

TEST(FormDriver, ShowsDrawingsAtMostEveryRefreshInsideABusyLoopAndAfterEveryHandler) {
  Driven driven;
  driven.Settle();
  driven.Form.OnKey = [&](int) { driven.DrawFor(200); };
  double start = driven.Port.Now;
  driven.Driver.KeyDown(1);
  driven.Driver.RunPending();
  const std::vector<double> &shown = driven.Port.PresentedAt;
  ASSERT_GE(shown.size(), 2u);
  EXPECT_LE(shown.front() - start,
            FormDriver::RefreshMs + 1); // within a frame of the first drawing
  // The last showing is left out, because the end of the handler shows the canvas at once, however
  // recent the showing before it.
  for (std::size_t i = 1; i + 1 < shown.size(); ++i)
    EXPECT_GE(shown[i] - shown[i - 1], FormDriver::RefreshMs) << "showing " << i;
  // The clock moves in steps of 1 ms, so a showing may come up to 1 ms after it is due; 200 ms
  // divided by that longest gap gives the fewest showings allowed.
  EXPECT_GE(shown.size(), static_cast<std::size_t>(200 / (FormDriver::RefreshMs + 1)));
  EXPECT_EQ(shown.back(), driven.Port.Now); // the handler's end shows its last drawing
  EXPECT_GT(driven.Port.Pumps, 5);          // the desktop was answered meanwhile
}

TEST(FormDriver, ExposuresWaitForTheInputThenMakeOneRepaintOnBlack) {
  Driven driven;
  driven.Settle();
  // Both keys must come before the paint although exposures lie between and after them, and the
  // three exposures must merge into one paint.
  driven.Driver.KeyDown(83);
  driven.Driver.Exposed();
  driven.Driver.KeyDown(38);
  driven.Driver.Exposed();
  driven.Driver.Exposed();
  driven.Driver.RunPending();
  EXPECT_EQ(driven.Form.Log, (std::vector<std::string>{"key 83", "key 38", "paint on black"}));
}

TEST(FormDriver, AHandlerErrorIsReportedAndTheNextEventStillComes) {
  Driven driven;
  driven.Settle();
  // The form logs this key before it fails, so the log holds both keys while the reporter holds
  // the error's text.
  driven.Form.FailingKey = 112;
  driven.Driver.KeyDown(112);
  driven.Driver.KeyDown(83);
  driven.Driver.RunPending();
  EXPECT_EQ(driven.Form.Log, (std::vector<std::string>{"key 112", "key 83"}));
  EXPECT_EQ(driven.Reporter.Errors,
            (std::vector<std::string>{"kelmo09.bmp: No such file or directory"}));
}

TEST(FormDriver, KeysTypedIntoAnInputMethodNeverReachTheGame) {
  Driven driven;
  driven.Settle();
  driven.Driver.KeyDown(platform::vk::Process);
  driven.Driver.KeyDown(0); // a key without a code still redraws
  driven.Driver.RunPending();
  EXPECT_EQ(driven.Form.Log, std::vector<std::string>{"key 0"});
}

TEST(FormDriver, MapsEveryPressBackToTheCanvasPixelUnderItAtAnyScale) {
  Driven driven;
  driven.Settle();
  for (double scale : {1.0, 1.25, 1.5, 2.0, 3.0, 0.75}) {
    SCOPED_TRACE(scale);
    driven.Driver.SetScale(scale);
    for (int pixel : {0, 568, 569, 736}) {
      driven.Form.Log.clear();
      // The centre of the pixel, its first point, and just short of the next.
      for (double at : {pixel + 0.5, double(pixel), pixel + 1 - 1e-6})
        driven.Driver.MouseDown(MouseButton::Left, at * scale, 300.5 * scale);
      driven.Driver.RunPending();
      std::string expected = "mouse left " + std::to_string(pixel) + " 300";
      EXPECT_EQ(driven.Form.Log, std::vector<std::string>(3, expected)) << pixel;
    }
  }
  driven.Form.Log.clear();
  driven.Driver.SetScale(1.5);
  driven.Driver.MouseDown(MouseButton::Left, -0.5, 3);
  driven.Driver.RunPending();
  EXPECT_EQ(driven.Form.Log, std::vector<std::string>{"mouse left -1 2"});

  // A press the canvas cannot place (no number, far beyond any screen) is
  // no press at all; the next one still comes.
  driven.Form.Log.clear();
  driven.Driver.MouseDown(MouseButton::Left, std::nan(""), 3);
  driven.Driver.MouseDown(MouseButton::Left, 3, 1e300);
  driven.Driver.MouseDown(MouseButton::Right, 3, 3);
  driven.Driver.RunPending();
  EXPECT_EQ(driven.Form.Log, std::vector<std::string>{"mouse right 2 2"});
}

// Says farewell as the game does, on a close request and on Esc: the cue,
// then the end of the process; an unopened cue ends the farewell there.
class FarewellForm : public platform::FormEvents {
public:
  FarewellForm(platform::MediaPlayer &player, platform::ProcessHost &host)
      : Player(player), Host(host) {}
  void FormCreate() override {}
  void FormActivate() override {}
  void FormPaint() override {}
  void FormKeyDown(int) override { Farewell("Esc"); }
  void FormMouseDown(MouseButton, int, int) override {}
  void FormClose() override { Farewell("close"); }

  std::vector<std::string> Log;

private:
  // If Open throws, the log entry, Close and EndProcess are all skipped, and the error leaves the
  // handler for the driver to report. Whether it throws is up to the player passed in.
  void Farewell(const std::string &way) {
    Player.FileName = "voltage.wav";
    Player.Open();
    Player.Play();
    Log.push_back(way + ": the farewell went on");
    Player.Close();
    Host.EndProcess(0);
  }
  platform::MediaPlayer &Player;
  platform::ProcessHost &Host;
};

TEST(FormDriver, ACloseRequestEndsTheGameEvenWithoutTheFarewellCueButEscStopsThere) {
  struct Case {
    const char *Name;
    bool Close; // a close request; otherwise Esc
    bool CueMissing;
    std::vector<std::string> Log;
    std::vector<std::string> Calls;
    std::size_t Errors;
    std::vector<int> Statuses;
  } cases[] = {
      {"close, cue there",
       true,
       false,
       {"close: the farewell went on"},
       {"open voltage.wav", "play voltage.wav", "close"},
       0,
       {0}},
      {"close, cue missing",
       true,
       true,
       {"close: the farewell went on"},
       {"open voltage.wav", "close"},
       1,
       {0}},
      {"Esc, cue missing", false, true, {}, {"open voltage.wav"}, 1, {}},
      {"Esc, cue there",
       false,
       false,
       {"Esc: the farewell went on"},
       {"open voltage.wav", "play voltage.wav", "close"},
       0,
       {0}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    BoxTextRasterizer text;
    platform::Canvas screen(737, 586, text);
    RecordingReporter reporter;
    RecordingHost host;
    RecordingMediaPlayer sound;
    if (c.CueMissing)
      sound.Missing.insert("voltage.wav");
    platform::FarewellPlayer player(sound, reporter);
    FormDriver driver(screen, reporter, host);
    FarewellForm form(player, host);
    FakePort port(screen);
    driver.Connect(form, port, &player);
    driver.Start();
    driver.RunPending();

    if (c.Close)
      driver.CloseRequested();
    else
      driver.KeyDown(27);
    driver.RunPending();
    EXPECT_EQ(form.Log, c.Log);
    EXPECT_EQ(sound.Calls, c.Calls);
    EXPECT_EQ(reporter.Errors.size(), c.Errors);
    // A close request ends the game once, with status 0, whatever happened.
    EXPECT_EQ(host.Statuses.size() > 0, !c.Statuses.empty());
    if (!host.Statuses.empty()) {
      EXPECT_EQ(host.Statuses.front(), 0);
    }
  }
}

TEST(FormDriver, TheMeasurementLearnsHowLongTheProgramStalledWhileItCounted) {
  struct Case {
    const char *Name;
    int BeatsPerReading;
    std::vector<double> BeatTimes; // the clock at each heartbeat
    // A gap between beats counts only above 250 ms, and then in full: 2 to 3002 adds 3000, while 1
    // to 251 adds nothing. For the beats 1, 501, 502, 1502 the sum is 500 + 1000, the 1 ms gap
    // being ignored. In the last case the jump to 900 comes on the eighth beat, the end of the
    // second group of four.
    double StalledMs;
  } cases[] = {
      {"no gap", 1, {1, 2, 3, 4, 5, 6}, 0},
      {"a gap of one refresh is a showing, not a stall", 1, {1, 2, 40, 41}, 0},
      {"a gap just at the limit", 1, {1, 251, 252}, 0},
      {"a stop of three seconds", 1, {1, 2, 3002, 3003}, 3000},
      {"two stops add up", 1, {1, 501, 502, 1502}, 1500},
      {"a stall seen between clock readings", 4, {0, 0, 0, 0, 0, 0, 0, 900}, 900},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    Driven driven;
    driven.Settle();
    driven.Port.BeatsPerReading = c.BeatsPerReading;
    // The beat times in the table count from the start of the measurement, so the clock goes back
    // to 0 before it begins.
    driven.Port.Now = 0;
    driven.Driver.BeginMeasurement();
    for (double at : c.BeatTimes) {
      driven.Port.Now = at;
      driven.Driver.Beat();
    }
    EXPECT_EQ(driven.Driver.EndMeasurement(), c.StalledMs);
    // The backend readies the count (a hidden page waits) and hears its end.
    EXPECT_EQ(driven.Port.MeasurementsStarted, 1);
    EXPECT_EQ(driven.Port.MeasurementsEnded, 1);
  }
}

TEST(FormDriver, NothingIsWatchedOutsideTheMeasurement) {
  Driven driven;
  driven.Settle();
  // This long gap lies before the measurement and must not be charged to it; the 10 ms inside are
  // too short to be a stall.
  driven.Port.Now += 5000;
  driven.Driver.Beat();
  driven.Driver.BeginMeasurement();
  driven.Port.Now += 10;
  driven.Driver.Beat();
  EXPECT_EQ(driven.Driver.EndMeasurement(), 0);
}

} // namespace
} // namespace kelmo::testing
