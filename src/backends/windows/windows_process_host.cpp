/*
 * Silences playback before std::exit destroys static objects, flushing the open C output streams
 * in between.
 */
#include "backends/windows/windows_process_host.h"

#include "backends/windows/play_sound_media_player.h"

#include <cstdio>
#include <cstdlib>

namespace kelmo::platform {

void WindowsProcessHost::EndProcess(int status) {
  PlaySoundMediaPlayer::StopSound();
  std::fflush(nullptr);
  std::exit(status);
}

} // namespace kelmo::platform
