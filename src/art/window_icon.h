#pragma once

#include "platform/media/bitmap.h"

namespace kelmo::art {

// The window's icon: a 32 by 32 ball like the game's, with 0xAARRGGBB pixels
// that are transparent around the ball.
platform::Bitmap WindowIcon();

} // namespace kelmo::art
