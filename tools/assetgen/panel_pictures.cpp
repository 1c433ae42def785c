#include "panel_pictures.h"

#include "art/ball_marks.h"
#include "art/ball_painter.h"
#include "panel_style.h"
#include "ui/side_panel.h"

#include <cmath>

namespace kelmo::assetgen {

namespace {
art::Image Blank(int width, int height) {
  return art::Image(width, height, platform::OpaquePixel(platform::clBlack));
}

// Text with a dark outline all round, for words standing on black.
void PaintOutlined(art::Image &image, const InkMask &mask, int x, int y, const Paint &fill,
                   platform::Color outline, int thickness) {
  for (int dy = -thickness; dy <= thickness; ++dy)
    for (int dx = -thickness; dx <= thickness; ++dx)
      if (dx * dx + dy * dy <= thickness * thickness + 1)
        PaintMask(image, mask, x + dx, y + dy, Solid(outline));
  PaintMask(image, mask, x, y, fill);
}
} // namespace

// Topmost in the side panel; it stays clear of the score header below.
art::Image TitlePicture(TextPainter &text) {
  art::Image image = Blank(164, 64);
  static_assert(panel::TitleAt.Y + 64 < panel::ScoreHeaderAt.Y);
  InkMask word = text.Render("KELM", 42);
  // The O is a ball, as tall as the capitals.
  double ballRadius = word.Height / 2.0 + 1;
  constexpr int Gap = 3;
  int total = word.Width + Gap + static_cast<int>(std::ceil(2 * ballRadius));
  int x = (image.Width - total) / 2;
  int y = (image.Height - word.Height) / 2;
  PaintOutlined(image, word, x, y, VerticalGradient(y, y + word.Height, GoldTop, GoldBottom),
                DeepPurple, 2);
  art::Circle ball{x + word.Width + Gap + ballRadius, y + word.Height / 2.0, ballRadius};
  art::PaintBall(image, ball, art::BallColor(2));
  return image;
}

// Right above the score panel, down to its top edge: the six ball colours
// in a row, each with its mark as on the board, and a tab that carries the
// panel's label.
art::Image ScoreHeader(TextPainter &text) {
  art::Image image = Blank(106, panel::ScorePanelAt.Y - panel::ScoreHeaderAt.Y);
  constexpr double Radius = 7.5, Pitch = 18;
  for (int colour = 2; colour <= art::LastBallColour; ++colour) {
    art::Circle ball{Radius + 0.5 + Pitch * (colour - 2), 11, Radius};
    art::PaintBall(image, ball, art::BallColor(colour));
    art::PaintBallMark(image, ball, colour);
  }
  // The tab runs on past the picture's bottom edge, so only its top corners
  // show rounded, and it meets the box's rim below without a seam.
  // Centred over the score box below, which starts a pixel further left.
  Box tab{15, 30, 99, 70};
  FillBox(image, tab, 7, VerticalGradient(tab.Top, image.Height, PaleLavender, Lavender));
  InkMask label = text.Render("SCORE", 15);
  PaintCaption(image, label, (tab.Left + tab.Right) / 2, (tab.Top + image.Height) / 2.0 + 0.5,
               Solid(DeepPurple), Lavender);
  return image;
}

// The score comes on top of it in bold white on the game's purple, 9 pixels
// below its top and 9 pixels further left for each digit; the field inside
// the rim is that same purple, so the text's box melts into it for scores of
// up to five digits.
art::Image ScorePanel() {
  // The text grows to the right as digits are added, so the box reaches
  // further right than left of a one-digit score.
  art::Image image = Blank(116, 56);
  FillBox(image, {0, 0, 116, 56}, 8, Solid(Lavender));
  FillBox(image, {3, 3, 113, 53}, 6, Solid(ScorePurple));
  return image;
}

// Shown when the board is full, inside the area the game clears otherwise.
art::Image GameOverPicture(TextPainter &text) {
  art::Image image = Blank(136, 104);
  static_assert(panel::GameOverAt.X + 136 <= panel::GameOverRight &&
                panel::GameOverAt.Y + 104 <= panel::GameOverBottom);
  FillBox(image, {0, 0, 136, 104}, 12, Solid(Lavender));
  FillBox(image, {3, 3, 133, 101}, 10, VerticalGradient(3, 101, 0x3A0A42, 0x14001A));
  Paint light = VerticalGradient(18, 90, 0xFFFFFF, PaleLavender);
  PaintCaption(image, text.Render("GAME", 30), image.Width / 2.0, 34, light, 0x000000);
  PaintCaption(image, text.Render("OVER", 30), image.Width / 2.0, 70, light, 0x000000);
  return image;
}

} // namespace kelmo::assetgen
