#pragma once

#include "art/image.h"
#include "text_painter.h"

namespace kelmo::assetgen {

// The side panel's pictures, drawn where the side panel places them.
art::Image TitlePicture(TextPainter &text);
art::Image ScoreHeader(TextPainter &text);
art::Image ScorePanel();
art::Image GameOverPicture(TextPainter &text);

} // namespace kelmo::assetgen
