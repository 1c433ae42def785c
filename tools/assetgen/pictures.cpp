/*
 * Gathers the pictures from the cell, button and panel painters into one vector indexed by picture
 * number, and paints a single ball as the icon. The pictures that carry words share the caller's
 * TextPainter, so a font size opened for one is reused by the next.
 */
#include "pictures.h"

#include "art/ball_painter.h"
#include "button_pictures.h"
#include "cell_pictures.h"
#include "panel_pictures.h"
#include "ui/picture_roles.h"

namespace kelmo::assetgen {

std::vector<art::Image> MakePictures(TextPainter &text) {
  std::vector<art::Image> pictures(picture::Count);
  pictures[picture::EmptyCell] = EmptyCell();
  // Code "1k" shows picture k: each ball's picture is numbered by its colour.
  for (int colour = art::FirstBallColour; colour <= art::LastBallColour; ++colour)
    pictures[picture::EmptyCell + colour] = BallCell(colour);
  pictures[picture::NewGame] = NewGameButton(text);
  pictures[picture::Exit] = ExitButton(text);
  pictures[picture::ScoreHeader] = ScoreHeader(text);
  pictures[picture::Title] = TitlePicture(text);
  pictures[picture::ScorePanel] = ScorePanel();
  pictures[picture::GameOver] = GameOverPicture(text);
  pictures[picture::SoundOff] = SoundButton(text, false);
  pictures[picture::SoundOn] = SoundButton(text, true);
  return pictures;
}

art::Image AppIcon(int side) {
  art::Image icon(side, side);
  // The ball keeps 2 pixels clear of the edge from side 64 up, else 1: side 64 gives radius 30,
  // side 32 radius 15.
  double margin = side >= 64 ? 2 : 1;
  art::PaintBall(icon, {side / 2.0, side / 2.0, side / 2.0 - margin}, art::BallColor(2));
  return icon;
}

} // namespace kelmo::assetgen
