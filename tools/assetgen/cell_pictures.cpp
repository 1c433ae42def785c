#include "cell_pictures.h"

#include "art/ball_marks.h"
#include "art/ball_painter.h"
#include "game/board.h"

namespace kelmo::assetgen {

namespace {
constexpr platform::Color Groove = 0x07080C;     // the line between tiles
constexpr platform::Color LitEdge = 0x3A4054;    // top and left bevel
constexpr platform::Color ShadedEdge = 0x0E1017; // bottom and right bevel
constexpr platform::Color FaceLight = 0x252937;  // the face, upper left
constexpr platform::Color FaceDark = 0x171A24;   // the face, lower right
} // namespace

art::Image EmptyCell() {
  art::Image tile(CellSize, CellSize);
  art::Rgb light = art::ToLinear(FaceLight), dark = art::ToLinear(FaceDark);
  constexpr int Last = CellSize - 1;
  for (int y = 0; y < CellSize; ++y)
    for (int x = 0; x < CellSize; ++x) {
      platform::Color colour;
      if (x == 0 || y == 0 || x == Last || y == Last)
        colour = Groove;
      else if (x == 1 || y == 1)
        colour = LitEdge;
      else if (x == Last - 1 || y == Last - 1)
        colour = ShadedEdge;
      else
        colour = art::ToColor(art::Mix(light, dark, (x + y) / (2.0 * Last)));
      tile.At(x, y) = platform::OpaquePixel(colour);
    }
  return tile;
}

art::Image BallCell(int colour) {
  art::Image cell = EmptyCell();
  art::Circle ball{CellSize / 2.0, CellSize / 2.0, 21.5};
  art::PaintBallShadow(cell, ball, 0.6);
  art::PaintBall(cell, ball, art::BallColor(colour));
  // Colour 1 never comes into play and has no mark.
  if (colour > art::FirstBallColour)
    art::PaintBallMark(cell, ball, colour);
  return cell;
}

} // namespace kelmo::assetgen
