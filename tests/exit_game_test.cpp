#include "support/test_form.h"

#include "platform/driver/farewell_player.h"
#include "platform/driver/form_driver.h"
#include "platform/errors/error_report.h"
#include "support/fake_port.h"
#include "support/recording_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace kelmo::testing {
namespace {

using platform::MouseButton;

// Calls and StarsAtCall run in parallel: entry i of one belongs to entry i of the other.
struct ExitRecord {
  std::vector<std::string> Calls;
  std::vector<int> StarsAtCall; // Pause drawings made when each call came
  std::optional<int> Status;    // the end of the process, if it came
};

// Runs one way of leaving and records the cues, the pauses between them and
// the exit status.
ExitRecord Leave(TestForm &t, const std::function<void(TForm1 &)> &how) {
  ExitRecord record;
  // Stars is a running total, so drawings made before leaving are subtracted.
  const int starsBefore = t.Stars();
  t.Player.OnCall = [&](const std::string &) {
    record.StarsAtCall.push_back(t.Stars() - starsBefore);
  };
  try {
    how(t.Form);
  } catch (const ProcessEnded &end) {
    record.Status = end.Status;
  }
  record.Calls = t.Player.Calls;
  return record;
}

const std::function<void(TForm1 &)> WaysToLeave[] = {
    [](TForm1 &form) { form.ExitGame(); },
    [](TForm1 &form) { form.FormClose(); },
    [](TForm1 &form) { form.FormKeyDown(platform::vk::Escape); },
    [](TForm1 &form) { form.FormMouseDown(MouseButton::Left, 640, 375); },
};

struct SequenceCase {
  int SoundOn;
  double DelayFactor;
  int ExpectStars; // drawings of the 170 pauses
};

TEST(ExitGame, CueWaitCloseAndEndAlikeForEveryWayOut) {
  // The wait is 170 pauses with sound on or off. Delay factor 0 draws once per pause, 6000 five
  // times, which makes 850.
  const SequenceCase cases[] = {
      {1, 0, 170},
      {0, 0, 170},
      {1, 6000, 170 * 5},
  };
  for (const SequenceCase &c : cases)
    for (std::size_t way = 0; way < std::size(WaysToLeave); ++way) {
      SCOPED_TRACE(::testing::Message()
                   << "sound " << c.SoundOn << ", delay " << c.DelayFactor << ", way " << way);
      TestForm t;
      t.Text.Recording = true;
      t.ClearBoard();
      t.Form.SoundOn = c.SoundOn;
      t.Form.DelayFactor = c.DelayFactor;

      ExitRecord record = Leave(t, WaysToLeave[way]);

      std::vector<std::string> expected = {"open voltage.wav"};
      std::vector<int> stars = {0};
      if (c.SoundOn == 1) {
        expected.push_back("play voltage.wav");
        stars.push_back(0);
      }
      expected.push_back("close");
      // With sound on and delay 6000 the calls are open, play, close at 0, 0 and 850 drawings: the
      // whole wait lies between play and close.
      stars.push_back(c.ExpectStars);
      EXPECT_EQ(record.Calls, expected);
      EXPECT_EQ(record.StarsAtCall, stars);
      EXPECT_EQ(t.Stars(), c.ExpectStars);
      // An empty Status does not equal 0, so this also fails if the process never ended.
      EXPECT_EQ(record.Status, 0);
    }
}

TEST(ExitGame, MissingFarewellCueIsReportedAndTheGameGoesOn) {
  for (std::size_t way = 0; way < std::size(WaysToLeave); ++way) {
    SCOPED_TRACE(::testing::Message() << "way " << way);
    TestForm t;
    t.Text.Recording = true;
    t.ClearBoard();
    t.Player.Missing.insert("voltage.wav");
    RecordingReporter reporter;

    bool ended = false;
    auto leave = [&] {
      try {
        platform::RunHandler(reporter, [&] { WaysToLeave[way](t.Form); });
      } catch (const ProcessEnded &) {
        ended = true;
      }
    };
    leave();

    EXPECT_FALSE(ended);
    ASSERT_EQ(reporter.Errors.size(), 1u);
    EXPECT_NE(reporter.Errors[0].find("voltage.wav"), std::string::npos);
    // The failed open stops the farewell at once: no play, no pause and no close.
    EXPECT_EQ(t.Player.Calls, std::vector<std::string>{"open voltage.wav"});
    EXPECT_EQ(t.Stars(), 0);

    // The game still answers, and each later attempt reports again.
    platform::RunHandler(reporter, [&] { t.Form.FormKeyDown(platform::vk::Right); });
    EXPECT_EQ(t.Form.CursorCol, 2);
    leave();
    EXPECT_FALSE(ended);
    EXPECT_EQ(reporter.Errors.size(), 2u);
  }
}

// A close request from outside with the farewell cue missing ends the game
// as any close does: after the farewell's 170 pauses, not before and not
// after more. The pauses are counted in drawings of "*", so the bound is the
// calibrated pause itself, whatever the machine's speed.
TEST(ExitGame, ACloseRequestWithoutTheFarewellCueWaitsTheFarewellsPausesThenEnds) {
  struct Case {
    double DelayFactor;
    int ExpectStars; // drawings of the 170 pauses
  } cases[] = {{0, 170}, {6000, 170 * 5}, {190000, 170 * 101}};
  for (const Case &c : cases)
    for (bool missing : {false, true}) {
      SCOPED_TRACE(::testing::Message()
                   << "delay " << c.DelayFactor << (missing ? ", cue missing" : ", cue there"));
      TestForm t;
      t.Text.Recording = true;
      if (missing)
        t.Player.Missing.insert("voltage.wav");
      RecordingReporter reporter;
      RecordingHost driverHost;
      platform::FarewellPlayer farewell(t.Player, reporter);
      TForm1 form(FormServices{t.Canvas, farewell, t.Clock, t.Random, t.Host, t.Stalls});
      form.AppDir = "/game";
      form.SoundOn = 1;
      form.DelayFactor = c.DelayFactor;
      platform::FormDriver driver(t.Canvas, reporter, driverHost);
      FakePort port(t.Canvas);
      driver.Connect(form, port, &farewell);
      const int starsBefore = t.Stars();

      std::optional<int> status;
      driver.CloseRequested();
      try {
        driver.RunPending();
      } catch (const ProcessEnded &end) {
        status = end.Status;
      }
      EXPECT_EQ(status, 0);
      EXPECT_EQ(t.Stars() - starsBefore, c.ExpectStars);
      EXPECT_EQ(reporter.Errors.size(), missing ? 1u : 0u);
      EXPECT_TRUE(driverHost.Statuses.empty()); // the form's own end, not the driver's mend
    }
}

} // namespace
} // namespace kelmo::testing
