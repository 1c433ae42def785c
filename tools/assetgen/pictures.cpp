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

art::Image AppIcon() {
  constexpr int Side = 64;
  art::Image icon(Side, Side);
  art::PaintBall(icon, {Side / 2.0, Side / 2.0, Side / 2.0 - 2}, art::BallColor(2));
  return icon;
}

} // namespace kelmo::assetgen
