#include "support/real_media_player.h"

#include "backends/headless/media_player.h"

namespace kelmo::testing {

// The program writes its cues to standard output; the tests need no
// transcript.
std::unique_ptr<platform::MediaPlayer> MakeRealMediaPlayer() {
  return std::make_unique<platform::HeadlessMediaPlayer>(nullptr);
}

} // namespace kelmo::testing
