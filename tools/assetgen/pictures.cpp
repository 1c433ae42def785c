#include "pictures.h"

#include "art/ball_painter.h"
#include "button_pictures.h"
#include "cell_pictures.h"
#include "panel_pictures.h"

namespace kelmo::assetgen {

std::vector<art::Image> MakePictures(TextPainter &text) {
  std::vector<art::Image> pictures;
  pictures.push_back(EmptyCell());
  for (int colour = art::FirstBallColour; colour <= art::LastBallColour; ++colour)
    pictures.push_back(BallCell(colour));
  pictures.push_back(NewGameButton(text));
  pictures.push_back(ExitButton(text));
  pictures.push_back(ScoreHeader(text));
  pictures.push_back(TitlePicture(text));
  pictures.push_back(ScorePanel());
  pictures.push_back(GameOverPicture(text));
  pictures.push_back(SoundButton(text, false));
  pictures.push_back(SoundButton(text, true));
  return pictures;
}

art::Image AppIcon(int side) {
  art::Image icon(side, side);
  double margin = side >= 64 ? 2 : 1;
  art::PaintBall(icon, {side / 2.0, side / 2.0, side / 2.0 - margin}, art::BallColor(2));
  return icon;
}

} // namespace kelmo::assetgen
