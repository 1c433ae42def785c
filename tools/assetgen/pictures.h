#pragma once

#include "art/image.h"
#include "text_painter.h"

#include <vector>

namespace kelmo::assetgen {

// The game's sixteen pictures, each at its number.
std::vector<art::Image> MakePictures(TextPainter &text);

// The application icon: a ball like the game's on a transparent ground.
art::Image AppIcon(int side = 64);

} // namespace kelmo::assetgen
