#include "backends/sdl/media_player.h"
#include "platform/errors/platform_error.h"
#include "support/media_files.h"
#include "support/media_player_contract.h"
#include "support/temp_dir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>

namespace kelmo::testing {
namespace {

// Picks SDL's audio driver for the life of the object: "dummy" is a device
// that swallows the sound, a made-up name is a machine without any.
class AudioDriver {
public:
  explicit AudioDriver(const char *name) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE);
  }
  ~AudioDriver() { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }
};

// The player on the dummy device for as long as it lives: the device opens
// with the first cue.
class OnDummyDevice : public sdl::MediaPlayer {
  AudioDriver Driver{"dummy"};
};

struct CueCase {
  const char *Driver;
  const char *File;
  bool Opens;
};

// The shared cases run on the dummy device; here a machine without any
// device plays into silence all the same, and a device is heard.
const CueCase CueCases[] = {
    {"dummy", "click.wav", true},
    {"no-such-device", "click.wav", true},
    {"no-such-device", "missing.wav", false},
    {"no-such-device", "words.wav", false},
};

INSTANTIATE_TEST_SUITE_P(Desktop, MediaPlayerTest,
                         ::testing::Values(MediaPlayerMaker{
                             "Desktop", [] { return std::make_unique<OnDummyDevice>(); },
                             [](const platform::MediaPlayer &player) {
                               return static_cast<const sdl::MediaPlayer &>(player).CueIsOpen();
                             }}),
                         MediaPlayerName);

TEST(SdlMediaPlayer, OpensWavCuesAndRefusesOthers) {
  TempDir dir;
  WriteWav(dir.File("click.wav"));
  WriteBytes(dir.File("words.wav"), "this is not a sound at all, only words\n");
  std::filesystem::create_directory(dir.Path() / "folder.wav");

  for (const CueCase &test : CueCases) {
    SCOPED_TRACE(std::string(test.Driver) + " " + test.File);
    AudioDriver driver(test.Driver);
    sdl::MediaPlayer player;
    player.FileName = dir.File(test.File);
    try {
      player.Open();
      EXPECT_TRUE(test.Opens);
      player.Play(); // returns at once, also without a device
      player.Play();
      player.Close();
      player.Play(); // nothing is open any more
    } catch (const platform::PlatformError &error) {
      EXPECT_FALSE(test.Opens) << error.what();
      EXPECT_EQ(error.File, dir.File(test.File));
      EXPECT_FALSE(error.Reason.empty());
    }
    EXPECT_EQ(player.Audible(), std::string(test.Driver) == "dummy");
  }
}

// Whatever sounds is cut off by the next Play or Open, and a failed Open
// leaves nothing behind to play. The dummy device takes the sound at its
// real pace, so what is left in the queue is measured against how long the
// test took: however slow the machine, the device cannot have used more
// than that time's worth (and a little for the buffer it holds).
TEST(SdlMediaPlayer, AtMostOneCueSounds) {
  constexpr double CueSeconds = 20;
  constexpr double DeviceBufferSeconds = 0.25;
  TempDir dir;
  WriteWav(dir.File("long.wav"), CueSeconds);
  AudioDriver driver("dummy");
  sdl::MediaPlayer player;
  player.FileName = dir.File("long.wav");
  player.Open();
  ASSERT_TRUE(player.Audible());
  ASSERT_GT(player.CueBytes(), 0u);
  EXPECT_EQ(player.QueuedBytes(), 0u) << "Open alone plays nothing";

  const double bytesPerSecond = static_cast<double>(player.CueBytes()) / CueSeconds;
  // At least the cue less what the device can have taken since `from`.
  auto leastLeft = [&](std::chrono::steady_clock::time_point from) {
    std::chrono::duration<double> taken = std::chrono::steady_clock::now() - from;
    return static_cast<double>(player.CueBytes()) -
           bytesPerSecond * (taken.count() + DeviceBufferSeconds);
  };
  auto played = std::chrono::steady_clock::now();
  player.Play();
  double queued = static_cast<double>(player.QueuedBytes());
  EXPECT_GE(queued, leastLeft(played)) << "Play queues the whole cue";
  played = std::chrono::steady_clock::now();
  player.Play();
  queued = static_cast<double>(player.QueuedBytes());
  EXPECT_LE(queued, static_cast<double>(player.CueBytes())) << "a replay restarts, it does not add";
  EXPECT_GE(queued, leastLeft(played)) << "a replay queues the whole cue again";

  player.Open();
  EXPECT_EQ(player.QueuedBytes(), 0u) << "Open stops what sounds";
  player.Play();
  player.FileName = dir.File("missing.wav");
  EXPECT_THROW(player.Open(), platform::PlatformError);
  EXPECT_EQ(player.QueuedBytes(), 0u);
  player.Play();
  EXPECT_EQ(player.QueuedBytes(), 0u) << "the cue before a failed Open is gone";

  player.FileName = dir.File("long.wav");
  player.Open();
  player.Play();
  player.Close();
  EXPECT_EQ(player.QueuedBytes(), 0u) << "Close stops the sound";
}

} // namespace
} // namespace kelmo::testing
