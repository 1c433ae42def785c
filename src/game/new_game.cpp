#include "app/form.h"

#include "platform/drawing/canvas.h"
#include "platform/services/random_source.h"

#include <string>

namespace kelmo {

namespace {
const std::string BorderRow(22, '\xB1');
const std::string FieldRow = std::string(2, '\xB1') + std::string(18, ' ') + std::string(2, '\xB1');
} // namespace

// A fresh board with five balls. The callers drop the selection before and
// redraw after; the sound switch and the calibration carry over.
void TForm1::NewGame() {
  GameOver = 0;
  SpawnCount = 0;
  Score = 0;

  for (int r = 1; r <= BoardSize; ++r)
    BoardTemplate[r] = (r == 1 || r == BoardSize) ? BorderRow : FieldRow;

  CursorRow = 1;
  CursorCol = 1;
  Random.Randomize();

  for (int i = 1; i <= PathListSize; ++i)
    PathList[i] = "0";

  // Every cell is written from its pair of template characters.
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c) {
      char first = BoardTemplate[r].At(2 * c - 1), second = BoardTemplate[r].At(2 * c);
      if (first == '\xB1' && second == '\xB1')
        Board[r][c] = BorderCode;
      if (first == ' ' && second == ' ')
        Board[r][c] = EmptyCode;
    }

  Canvas.PenColor = platform::clWhite;
  Canvas.Font.Colour = platform::clWhite;
  Canvas.Font.Size = 14;
  Canvas.Font.Bold = true;
  Canvas.Font.Name = "courier new";

  SpawnBalls();
}

} // namespace kelmo
