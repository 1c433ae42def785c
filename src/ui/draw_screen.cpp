/*
 * Paints the game from the form's fields, from the board's outline through side panel, cells and
 * empty-cell marks to the frames and the game-over area. Pen, brush and font settings stay on the
 * canvas between steps and calls, so a step that changes them sets them back for what follows. The
 * input handlers update the fields first and then redraw.
 */
#include "app/form.h"

#include "platform/drawing/canvas.h"
#include "platform/text/number_text.h"
#include "ui/side_panel.h"

namespace kelmo {

namespace {
constexpr const char *CreditLine = "Kelmo  (c) 2026 the Kelmo team";

// The square of a frame around board cell (row, col).
void DrawFrame(platform::Canvas &canvas, int row, int col) {
  int x = CellX(col), y = CellY(row);
  canvas.MoveTo(x + 2, y + 2);
  canvas.LineTo(x + 54, y + 2);
  canvas.LineTo(x + 54, y + 54);
  canvas.LineTo(x + 2, y + 54);
  canvas.LineTo(x + 2, y + 2);
}

void DrawAt(platform::Canvas &canvas, panel::Corner corner, const platform::Bitmap &picture) {
  canvas.Draw(corner.X, corner.Y, picture);
}

// The picture number of a cell code "10" to "17", or -1 for any other code.
int PictureOf(const CellCode &code) {
  // At counts from 1, so "13" gives '3' - '0' = 3.
  if (code.Size() == 2 && code.At(1) == '1' && code.At(2) >= '0' && code.At(2) <= '7')
    return code.At(2) - '0';
  return -1;
}
} // namespace

// Redraws the whole screen over what is there, always in the same order; the
// cell pictures cover old frames and old balls.
void TForm1::DrawScreen() {
  // This overwrites ColorText, which PickCell also uses for a ball's colour digit; PickCell
  // therefore sets it after its redraw.
  ColorText = platform::IntToStr(Score);

  Canvas.MoveTo(20, 15);
  Canvas.LineTo(547, 15);
  Canvas.LineTo(547, 543);
  Canvas.LineTo(20, 543);
  Canvas.LineTo(20, 15);
  Canvas.MoveTo(19, 14);
  Canvas.LineTo(548, 14);
  Canvas.LineTo(548, 544);
  Canvas.LineTo(19, 544);
  Canvas.LineTo(19, 14);

  Canvas.Font.Size = 15;
  Canvas.TextOut(26, 552, CreditLine);

  DrawAt(Canvas, panel::TitleAt, Pictures[picture::Title]);
  DrawAt(Canvas, panel::ScoreHeaderAt, Pictures[picture::ScoreHeader]);
  DrawAt(Canvas, panel::ScorePanelAt, Pictures[picture::ScorePanel]);
  DrawAt(Canvas, panel::NewGameButton.PictureAt(), Pictures[picture::NewGame]);
  DrawAt(Canvas, panel::SoundButton.PictureAt(),
         Pictures[SoundOn == 0 ? picture::SoundOff : picture::SoundOn]);
  DrawAt(Canvas, panel::ExitButton.PictureAt(), Pictures[picture::Exit]);

  Canvas.Font.Size = 26;
  Canvas.BrushColor = platform::clPurple;
  // A score of 120 has three digits and starts at 640 - 27 = 613.
  Canvas.TextOut(panel::ScoreRight - panel::ScoreDigitShift * static_cast<int>(ColorText.size()),
                 panel::ScoreTop, ColorText);
  Canvas.BrushColor = platform::clBlack;
  Canvas.Font.Size = 15;

  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c) {
      int picture = PictureOf(Board[r][c]);
      if (picture >= 0)
        Canvas.Draw(CellX(c), CellY(r), Pictures[picture]);
    }

  Canvas.PenColor = platform::clWhite;
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c)
      if (Board[r][c] == EmptyCode) {
        int x = CellX(c), y = CellY(r);
        // LineTo leaves out its end point, so each line is a single pixel.
        Canvas.MoveTo(x + 27, y + 27);
        Canvas.LineTo(x + 28, y + 27);
        Canvas.MoveTo(x + 27, y + 28);
        Canvas.LineTo(x + 28, y + 28);
      }

  // PickCell sets FrameMode to 1 before a move; a cursor still on the selected ball turns the
  // yellow frame back on.
  if (CursorRow == MarkRow && CursorCol == MarkCol && NoSelection == 0)
    FrameMode = 2;

  Canvas.PenColor = platform::clWhite;
  // Cursor and mark count from 1 to 9, the board's playing cells from 2 to 10.
  DrawFrame(Canvas, CursorRow + 1, CursorCol + 1);
  if (FrameMode == 2) {
    Canvas.PenColor = platform::clYellow;
    DrawFrame(Canvas, MarkRow + 1, MarkCol + 1);
  }
  Canvas.PenColor = platform::clWhite;

  if (GameOver == 1) {
    DrawAt(Canvas, panel::GameOverAt, Pictures[picture::GameOver]);
  } else {
    // The black pen hides the outline, and the black brush set after the score fills the inside.
    Canvas.PenColor = platform::clBlack;
    Canvas.Rectangle(panel::GameOverAt.X, panel::GameOverAt.Y, panel::GameOverRight,
                     panel::GameOverBottom);
    Canvas.PenColor = platform::clWhite;
  }
}

} // namespace kelmo
