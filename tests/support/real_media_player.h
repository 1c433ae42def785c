#pragma once

#include "platform/services/media_player.h"

#include <memory>

namespace kelmo::testing {

// The backend's own cue player, as the program uses it; each backend's test
// folder defines this.
std::unique_ptr<platform::MediaPlayer> MakeRealMediaPlayer();

} // namespace kelmo::testing
