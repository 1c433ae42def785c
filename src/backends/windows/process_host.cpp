/*
 * Ends the process in a fixed order: sound off, output streams flushed, then exit.
 */
#include "backends/windows/process_host.h"

#include "backends/windows/media_player.h"

#include <cstdio>
#include <cstdlib>

namespace kelmo::windows {

using namespace platform;

void ProcessHost::EndProcess(int status) {
  MediaPlayer::StopSound();
  std::fflush(nullptr);
  std::exit(status);
}

} // namespace kelmo::windows
