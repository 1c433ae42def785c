// What every backend's media player promises the form: a WAV cue opens, plays
// and closes; a file that is missing, no sound, a folder or larger than any
// cue may be is refused by a PlatformError naming it; one cue is open at a
// time, so a failed Open leaves none behind; Play and Close never fail. Each
// backend's tests instantiate these with its own player
// (support/media_player_contract.h).
#include "platform/errors/platform_error.h"
#include "platform/media/wav_file.h"
#include "support/media_files.h"
#include "support/media_player_contract.h"
#include "support/temp_dir.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace kelmo::testing {
namespace {

struct CueCase {
  const char *File;
  bool Opens;
};

const CueCase CueCases[] = {
    {"click.wav", true},  {"long.wav", true},    {"missing.wav", false},
    {"words.wav", false}, {"folder.wav", false}, {"huge.wav", false},
};

TEST_P(MediaPlayerTest, OpensWavCuesOneAtATimeAndRefusesOthers) {
  TempDir dir;
  WriteWav(dir.File("click.wav"));
  WriteWav(dir.File("long.wav"), 2.0);
  WriteBytes(dir.File("words.wav"), "this is not a sound at all, only words\n");
  std::filesystem::create_directory(dir.Path() / "folder.wav");
  // Larger than any cue may be (16 MB, and a byte): refused before it is read.
  WriteBytes(dir.File("huge.wav"), "RIFF");
  std::filesystem::resize_file(dir.File("huge.wav"), std::uintmax_t{16} * 1024 * 1024 + 1);

  for (const CueCase &test : CueCases) {
    SCOPED_TRACE(test.File);
    auto player = GetParam().Make();
    player->FileName = dir.File("click.wav");
    player->Open(); // a cue already open, which the next Open replaces
    ASSERT_TRUE(GetParam().HoldsCue(*player));
    player->FileName = dir.File(test.File);
    try {
      player->Open();
      EXPECT_TRUE(test.Opens);
      EXPECT_TRUE(GetParam().HoldsCue(*player));
      player->Play(); // returns at once, also without a device
      player->Play(); // the cue again from its beginning
      player->Close();
      EXPECT_FALSE(GetParam().HoldsCue(*player)) << "Close forgets the cue";
      player->Play(); // nothing open: nothing sounds, nothing fails
    } catch (const platform::PlatformError &error) {
      EXPECT_FALSE(test.Opens) << error.what();
      EXPECT_EQ(error.File, dir.File(test.File));
      EXPECT_FALSE(error.Reason.empty());
      EXPECT_FALSE(GetParam().HoldsCue(*player)) << "the cue before a failed Open is gone";
      player->Play();
    }
  }
}

} // namespace
} // namespace kelmo::testing
