#pragma once

#include "art/image.h"
#include "text_painter.h"

#include <vector>

namespace kelmo::assetgen {

inline constexpr int PictureCount = 16;

// The game's sixteen pictures in the order of their files, kelmo00 to kelmo15.
std::vector<art::Image> MakePictures(TextPainter &text);

// The application icon: a ball like the game's on a transparent ground.
art::Image AppIcon(int side = 64);

} // namespace kelmo::assetgen
