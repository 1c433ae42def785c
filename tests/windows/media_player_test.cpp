#include "backends/windows/media_player.h"
#include "backends/windows/playable_wav.h"
#include "platform/errors/platform_error.h"
#include "platform/media/pcm_wav_header.h"
#include "support/media_files.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kelmo::testing {
namespace {

struct CueCase {
  const char *File;
  bool Opens;
};

// Wine here has no sound device: the cues that open play into silence.
const CueCase CueCases[] = {
    {"click.wav", true},  {"long.wav", true},    {"missing.wav", false},
    {"words.wav", false}, {"folder.wav", false}, {"huge.wav", false},
};

TEST(PlaySoundMediaPlayer, OpensWavCuesAndRefusesOthers) {
  TempDir dir;
  WriteWav(dir.File("click.wav"));
  WriteWav(dir.File("long.wav"), 2.0);
  WriteBytes(dir.File("words.wav"), "this is not a sound at all, only words\n");
  std::filesystem::create_directory(dir.Path() / "folder.wav");
  // Larger than any cue may be: refused before it is read.
  WriteBytes(dir.File("huge.wav"), "RIFF");
  std::filesystem::resize_file(dir.File("huge.wav"), platform::WavLimits::MaxFileBytes + 1);

  for (const CueCase &test : CueCases) {
    SCOPED_TRACE(test.File);
    windows::MediaPlayer player;
    player.FileName = dir.File("click.wav");
    player.Open(); // a cue already open, which a failed Open must forget
    player.FileName = dir.File(test.File);
    try {
      player.Open();
      EXPECT_TRUE(test.Opens);
      EXPECT_GT(player.CueBytes().size(), platform::PcmWavHeaderBytes);
      player.Play(); // returns at once, also without a device
      player.Play(); // the cue again from its beginning
      player.Close();
      EXPECT_TRUE(player.CueBytes().empty());
    } catch (const platform::PlatformError &error) {
      EXPECT_FALSE(test.Opens) << error.what();
      EXPECT_EQ(error.File, dir.File(test.File));
      EXPECT_FALSE(error.Reason.empty());
      EXPECT_TRUE(player.CueBytes().empty());
      player.Play(); // nothing open: nothing sounds, nothing fails
    }
  }
}

TEST(PlaySoundMediaPlayer, EachOpenReplacesTheCue) {
  TempDir dir;
  WriteWav(dir.File("short.wav"), 0.1);
  WriteWav(dir.File("long.wav"), 0.5);
  windows::MediaPlayer player;
  player.FileName = dir.File("long.wav");
  player.Open();
  player.Play();
  std::size_t longBytes = player.CueBytes().size();
  player.FileName = dir.File("short.wav");
  player.Open();
  EXPECT_LT(player.CueBytes().size(), longBytes);
  player.Play();
}

} // namespace
} // namespace kelmo::testing
