#pragma once

#include "art/ball_painter.h"
#include "art/image.h"

namespace kelmo::art {

// The shapes that tell the ball colours apart without colour vision: one for
// each colour in play, so a player who sees the balls in grey, or confuses
// two of their hues, still knows them by the mark on their face.
enum class MarkShape { Ring, Triangle, Plus, Square, Diamond, Bars };

// The mark of ball colour 2 to 7; out_of_range for any other.
MarkShape BallMark(int colour);

// Paints the mark of `colour` on a ball already painted with PaintBall, at
// its middle and scaled to its size: light strokes on a dark ball, dark
// strokes on a light one, so that it stands out in grey as well.
void PaintBallMark(Image &image, const Circle &ball, int colour);

// The same for any shape on a ball of the given body colour.
void PaintMark(Image &image, const Circle &ball, MarkShape shape, platform::Color bodyColour);

} // namespace kelmo::art
