/*
 * Runs the form's activation handler once per case and compares the balls, delay factor, sound
 * calls, reported errors and cursor state it leaves. The random source, the clock and the player
 * are scripted before the handler runs, so the cases differ only in which cue is missing and how
 * far the handler gets without it.
 */
#include "support/test_form.h"

#include <gtest/gtest.h>

namespace kelmo::testing {
namespace {

using Calls = std::vector<std::string>;

TEST(FormActivate, StartsAGameCalibratesAndPausesUnlessACueIsMissing) {
  const Calls fiveChecks(5, "open click.wav");
  auto then = [](Calls calls, std::initializer_list<std::string> more) {
    calls.insert(calls.end(), more);
    return calls;
  };
  struct Case {
    const char *Missing;
    int Balls;
    double DelayFactor;
    Calls Expected;
    int DrawingsAfterOnline; // the closing Pause
  } cases[] = {
      {"", 5, 6, then(fiveChecks, {"open online.wav", "play online.wav"}), 2},
      // The first ball's run check fails: no calibration, no pause.
      {"click.wav", 1, 0, {"open click.wav"}, 0},
      // The calibration is stored before its cue fails; the pause is lost.
      {"online.wav", 5, 6, then(fiveChecks, {"open online.wav"}), 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Missing);
    TestForm t;
    t.Form.SoundOn = 1;
    // The selection flag and frame mode start away from the expected 1 and 1, so the checks below
    // prove the handler set them, even when a cue is missing.
    t.Form.NoSelection = 0;
    t.Form.FrameMode = 2;
    t.Player.Missing = {c.Missing};
    // Each ball gets a cell of its own, so none lands on another; i = 3, for example, queues 6, 5,
    // 2.
    for (int i = 0; i < 5; ++i)
      QueueBall(t.Random, 2 * i, 2 + i, 8 - 2 * i);
    t.Clock.Digits = {0, 4}; // one pass of the calibration
    int drawingsAfterOnline = 0;
    CountingHeartbeat beats;
    // Adds 1 for a drawing made while online.wav is the open file and 0 for an earlier one.
    beats.OnBeat = [&] { drawingsAfterOnline += t.Player.OpenFile == "online.wav"; };
    t.Canvas.SetHeartbeat(&beats);
    RecordingReporter reporter;

    platform::RunHandler(reporter, [&] { t.Form.FormActivate(); });

    EXPECT_EQ(BallCount(t.Field()), c.Balls);
    EXPECT_EQ(t.Form.DelayFactor, c.DelayFactor);
    EXPECT_EQ(t.Player.Calls, c.Expected);
    EXPECT_EQ(drawingsAfterOnline, c.DrawingsAfterOnline);
    EXPECT_EQ(reporter.Errors.size(), *c.Missing ? 1u : 0u);
    if (*c.Missing) {
      EXPECT_NE(reporter.Errors.front().find(c.Missing), std::string::npos);
    }
    EXPECT_EQ(t.Form.NoSelection, 1);
    EXPECT_EQ(t.Form.FrameMode, 1);
    EXPECT_EQ(t.Form.Score, 0);
    EXPECT_EQ(t.Form.CursorRow, 1);
    EXPECT_EQ(t.Form.CursorCol, 1);
  }
}

} // namespace
} // namespace kelmo::testing
