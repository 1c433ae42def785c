/*
 * Makes a PlaySoundMediaPlayer and hands its ownership to the caller as a MediaPlayer.
 */
#include "support/real_media_player.h"

#include "backends/windows/media_player.h"

namespace kelmo::testing {

std::unique_ptr<platform::MediaPlayer> MakeRealMediaPlayer() {
  return std::make_unique<platform::PlaySoundMediaPlayer>();
}

} // namespace kelmo::testing
