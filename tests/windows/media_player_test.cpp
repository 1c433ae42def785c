/*
 * Runs the shared media player contract on the Windows player and checks that opening a second cue
 * replaces the first.
 */
#include "backends/windows/media_player.h"
#include "backends/windows/playable_wav.h"
#include "platform/errors/platform_error.h"
#include "platform/media/pcm_wav_header.h"
#include "support/media_files.h"
#include "support/media_player_contract.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kelmo::testing {
namespace {

// Wine here has no sound device: the cues that open play into silence.
INSTANTIATE_TEST_SUITE_P(
    Windows, MediaPlayerTest,
    ::testing::Values(MediaPlayerMaker{
        "Windows", [] { return std::make_unique<windows::MediaPlayer>(); },
        [](const platform::MediaPlayer &player) {
          // The cast holds because the maker above creates only windows::MediaPlayer. A cue counts
          // as open when the player holds bytes for it.
          return !static_cast<const windows::MediaPlayer &>(player).CueBytes().empty();
        }}),
    MediaPlayerName);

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
  // The short cue must leave fewer bytes than the long one; a player that kept or appended to the
  // old cue would not.
  EXPECT_LT(player.CueBytes().size(), longBytes);
  player.Play();
}

} // namespace
} // namespace kelmo::testing
