#pragma once

#include "art/image.h"
#include "text_painter.h"

namespace kelmo::assetgen {

// The three picture buttons, each the size the side panel gives it.
art::Image NewGameButton(TextPainter &text);
art::Image ExitButton(TextPainter &text);
art::Image SoundButton(TextPainter &text, bool soundOn);

} // namespace kelmo::assetgen
