#include "button_pictures.h"

#include "panel_style.h"
#include "ui/side_panel.h"

namespace kelmo::assetgen {

namespace {
constexpr int CaptionSize = 17;
constexpr double Corner = 9;

struct Look {
  platform::Color Top, Bottom, Caption;
};
constexpr Look Lively{ButtonTop, ButtonBottom, CaptionWhite};
constexpr Look Muted{MutedTop, MutedBottom, MutedCaption};

Box Inset(const Box &box, double by) {
  return {box.Left + by, box.Top + by, box.Right - by, box.Bottom - by};
}

// A rounded, softly domed face: a dark rim, a body lit from above, a faint
// gloss on its upper half and a bright line along its top edge.
void PaintFace(art::Image &image, const Box &face, const Look &look) {
  FillBox(image, face, Corner, Solid(DeepPurple));
  Box body = Inset(face, 1);
  FillBox(image, body, Corner - 1, VerticalGradient(body.Top, body.Bottom, look.Top, look.Bottom));
  Box gloss{body.Left + 3, body.Top + 2, body.Right - 3, body.Top + body.Height() * 0.5};
  FillRegion(image, 0, 0, image.Width, image.Height, RoundedBox(gloss, Corner - 3), Solid(0xFFFFFF),
             [gloss](double, double y) {
               double fade = 1 - (y - gloss.Top) / gloss.Height();
               return 0.2 * fade * fade;
             });
  Region rim =
      Difference(RoundedBox(body, Corner - 1),
                 RoundedBox({body.Left, body.Top + 1.2, body.Right, body.Bottom + 1}, Corner - 1));
  FillRegion(image, 0, 0, image.Width, image.Height, rim, Solid(0xFFFFFF), 0.45);
}

// A face over the rectangle that answers presses, and round it the
// one-pixel black margin that keeps neighbouring buttons apart.
art::Image Button(const panel::PictureButton &button, const Look &look) {
  const int width = button.PictureWidth(), height = button.PictureHeight();
  art::Image image(width, height, platform::OpaquePixel(platform::clBlack));
  PaintFace(image, {1, 1, width - 1.0, height - 1.0}, look);
  return image;
}

// The caption centred between `left` and `right`, a little smaller if a wide
// face would not fit there otherwise.
void Caption(art::Image &image, TextPainter &text, const char *words, double left, double right,
             const Look &look) {
  InkMask mask = text.Render(words, CaptionSize);
  for (int size = CaptionSize - 1; mask.Width > right - left && size >= CaptionSize - 4; --size)
    mask = text.Render(words, size);
  PaintCaption(image, mask, (left + right) / 2, image.Height / 2.0, Solid(look.Caption),
               TextShadow);
}

// A loudspeaker facing right, with sound waves when the sound is on and a
// cross in their place when it is off. Returns where the drawing ends.
double PaintSpeaker(art::Image &image, double left, double centerY, const Look &look,
                    bool soundOn) {
  Region speaker = Union(RoundedBox({left, centerY - 3.5, left + 5, centerY + 3.5}, 1),
                         Polygon({{left + 4, centerY - 3.5},
                                  {left + 10, centerY - 8.5},
                                  {left + 10, centerY + 8.5},
                                  {left + 4, centerY + 3.5}}));
  FillRegion(image, 0, 0, image.Width, image.Height, speaker, Solid(look.Caption));
  double waveX = left + 10;
  if (soundOn) {
    constexpr double Spread = 0.85, Thickness = 2;
    for (double radius : {3.5, 8.0})
      FillRegion(image, 0, 0, image.Width, image.Height,
                 RingSector(waveX, centerY, radius, radius + Thickness, -Spread, Spread),
                 Solid(look.Caption));
    return waveX + 8.0 + Thickness;
  }
  double cx = waveX + 6, half = 3.8, thick = 1.2;
  Region stroke = Polygon({{cx - half - thick, centerY - half + thick},
                           {cx - half + thick, centerY - half - thick},
                           {cx + half + thick, centerY + half - thick},
                           {cx + half - thick, centerY + half + thick}});
  Region other = Polygon({{cx - half - thick, centerY + half - thick},
                          {cx - half + thick, centerY + half + thick},
                          {cx + half + thick, centerY - half + thick},
                          {cx + half - thick, centerY - half - thick}});
  FillRegion(image, 0, 0, image.Width, image.Height, Union(stroke, other), Solid(look.Caption));
  return cx + half + thick;
}

} // namespace

art::Image NewGameButton(TextPainter &text) {
  art::Image image = Button(panel::NewGameButton, Lively);
  Caption(image, text, "NEW GAME", 6, image.Width - 6, Lively);
  return image;
}

art::Image ExitButton(TextPainter &text) {
  art::Image image = Button(panel::ExitButton, Lively);
  Caption(image, text, "EXIT", 6, image.Width - 6, Lively);
  return image;
}

art::Image SoundButton(TextPainter &text, bool soundOn) {
  const Look &look = soundOn ? Lively : Muted;
  art::Image image = Button(panel::SoundButton, look);
  double iconRight = PaintSpeaker(image, 10, image.Height / 2.0, look, soundOn);
  Caption(image, text, soundOn ? "SOUND ON" : "SOUND OFF", iconRight + 4, image.Width - 7, look);
  return image;
}

} // namespace kelmo::assetgen
