#pragma once

#include "art/image.h"
#include "text_painter.h"

namespace kelmo::assetgen {

// The three picture buttons. Each picture is at least as large as the area
// the game answers presses in, counted from the corner it is drawn at.
art::Image NewGameButton(TextPainter &text);             // picture 8
art::Image ExitButton(TextPainter &text);                // picture 9
art::Image SoundButton(TextPainter &text, bool soundOn); // pictures 14 and 15

} // namespace kelmo::assetgen
