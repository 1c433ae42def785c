/*
 * Calls the form's cue methods with a recording player behind them and checks its log of opens and
 * plays, the file name it was given and the error for a missing file.
 */
#include "platform/services/path_join.h"
#include "support/test_form.h"

#include <gtest/gtest.h>

namespace kelmo::testing {
namespace {

using Calls = std::vector<std::string>;

TEST(Cues, OpenAlwaysAndPlayOnlyWithSoundOn) {
  struct Case {
    int SoundOn;
    // PlayCue opens and plays, OpenCue only opens, and the two ReplayCue calls each play click.wav
    // again without another open. With SoundOn 0 the same four calls leave just the two opens.
    Calls Expected;
  } cases[] = {
      {1,
       {"open arrow.wav", "play arrow.wav", "open click.wav", "play click.wav", "play click.wav"}},
      {0, {"open arrow.wav", "open click.wav"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.SoundOn);
    TestForm t;
    t.Form.SoundOn = c.SoundOn;
    t.Form.PlayCue("arrow.wav");
    t.Form.OpenCue("click.wav");
    t.Form.ReplayCue();
    t.Form.ReplayCue();
    EXPECT_EQ(t.Player.Calls, c.Expected);
  }
}

// The folder, the system's separator ("/", or "\" on Windows) and the name.
TEST(Cues, NameTheFileInTheGameFolder) {
  const std::string separator(1, platform::PathSeparator);
  TestForm t;
  t.Form.AppDir = "/home/player/kelmo";
  t.Form.PlayCue("hammer.wav");
  EXPECT_EQ(t.Player.FileName, "/home/player/kelmo" + separator + "hammer.wav");
  t.Form.OpenCue("click.wav");
  EXPECT_EQ(t.Player.FileName, "/home/player/kelmo" + separator + "click.wav");
}

TEST(Cues, MissingFileFailsTheOpenAndPlaysNothing) {
  for (int soundOn : {1, 0}) {
    SCOPED_TRACE(soundOn);
    TestForm t;
    t.Form.SoundOn = soundOn;
    t.Player.Missing = {"reminder.wav"};
    // The open is tried with sound off as well, so the error comes either way.
    EXPECT_THROW(t.Form.PlayCue("reminder.wav"), platform::PlatformError);
    EXPECT_EQ(t.Player.Calls, Calls{"open reminder.wav"});
  }
}

} // namespace
} // namespace kelmo::testing
