#include "app/form.h"
#include "move/move_phases.h"
#include "move/path_entry.h"
#include "platform/drawing/canvas.h"

#include <string_view>

namespace kelmo {

namespace {
constexpr int FramesPerCell = CellSize;
constexpr std::string_view BallCodes[] = {"10", "11", "12", "13", "14", "15", "16", "17"};
} // namespace

// One step from entry LoopI - 1 to entry LoopI at a time; neighbouring
// entries share a side, so exactly one of the two directions moves.
void PlayPath(TForm1 &form) {
  const auto &list = form.PathList;
  for (form.LoopI = 2; form.LoopI <= form.PathCount; ++form.LoopI) {
    form.StepDX = 0;
    form.StepDY = 0;
    int fromRow = EntryRow(list[form.LoopI - 1]), fromCol = EntryCol(list[form.LoopI - 1]);
    int toRow = EntryRow(list[form.LoopI]), toCol = EntryCol(list[form.LoopI]);
    if (toRow > fromRow)
      form.StepDY = 1;
    if (toRow < fromRow)
      form.StepDY = -1;
    if (toCol > fromCol)
      form.StepDX = 1;
    if (toCol < fromCol)
      form.StepDX = -1;
    form.StepRow = fromRow;
    form.StepCol = fromCol;
    form.AnimateStep();
  }
}

// Glides the ball's picture one cell on, a pixel per frame with a pause
// after each. Nothing is erased: the screen is redrawn once the ball has
// arrived. A code without a ball picture travels unseen, in the same time.
void TForm1::AnimateStep() {
  AnimDX = 0;
  AnimDY = 0;
  for (FrameNo = 1;; ++FrameNo) {
    AnimDX = AnimDX + StepDX;
    AnimDY = AnimDY + StepDY;
    for (int k = 0; k < 8; ++k)
      if (MovingCode == BallCodes[k])
        Canvas.Draw(CellX(StepCol) + AnimDX, CellY(StepRow) + AnimDY, Pictures[k]);
    Pause();
    if (FrameNo == FramesPerCell)
      break;
  }
}

} // namespace kelmo
