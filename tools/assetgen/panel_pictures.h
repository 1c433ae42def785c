#pragma once

#include "art/image.h"
#include "text_painter.h"

namespace kelmo::assetgen {

art::Image TitlePicture(TextPainter &text);    // picture 11, the game's name
art::Image ScoreHeader(TextPainter &text);     // picture 10, the colours and the score's label
art::Image ScorePanel();                       // picture 12, the box the score is drawn in
art::Image GameOverPicture(TextPainter &text); // picture 13

} // namespace kelmo::assetgen
