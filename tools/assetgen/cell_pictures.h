#pragma once

#include "art/image.h"

namespace kelmo::assetgen {

// Picture 0: a dark, slightly raised tile, so that the grid reads and the
// white centre mark and the cursor frames stand out on it.
art::Image EmptyCell();

// Pictures 1 to 7: ball `colour` standing on the same tile, those in play
// with their marks.
art::Image BallCell(int colour);

} // namespace kelmo::assetgen
