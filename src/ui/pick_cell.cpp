#include "app/form.h"

namespace kelmo {

// What a pick on the field means: with a ball selected, an empty cell is a
// move; otherwise a ball is selected, and an empty cell just takes the cursor.
void TForm1::PickCell() {
  const CellCode &picked = Board[PickRow + 2][PickCol + 2];

  if (NoSelection == 0 && picked == EmptyCode) {
    TargetRow = PickRow + 2;
    CurRow = SelRow;
    TargetCol = PickCol + 2;
    CurCol = SelCol;
    FrameMode = 1;
    MovingCode = Board[SelRow][SelCol];
    // Still selected here, so a ball picked by mouse keeps its yellow frame
    // while it travels.
    DrawScreen();
    MoveBall();
    FrameMode = 1;
    NoSelection = 1;

    CursorRow = PickRow + 1;
    CursorCol = PickCol + 1;
    if (PathFound == 0) {
      DrawScreen();
      CurRow = PickRow + 2;
      CurCol = PickCol + 2;
      return;
    }

    Board[PickRow + 2][PickCol + 2] = Board[SelRow][SelCol];
    Board[SelRow][SelCol] = EmptyCode;
    DrawScreen();
    CurRow = PickRow + 2;
    CurCol = PickCol + 2;
    ColorText = std::string(1, Board[CurRow][CurCol].At(2));
    SpawnAfterMove = 1;
    CheckRuns();
    DrawScreen();
    if (SpawnAfterMove == 1) {
      SpawnCount = 2;
      SpawnBalls();
      DrawScreen();
    }
    return;
  }

  if (!(picked == EmptyCode)) {
    MarkRow = PickRow + 1;
    MarkCol = PickCol + 1;
    CursorRow = PickRow + 1;
    CursorCol = PickCol + 1;
    SelRow = PickRow + 2;
    SelCol = PickCol + 2;
    NoSelection = 0;
    FrameMode = 2;
    DrawScreen();
    return;
  }

  CursorRow = PickRow + 1;
  CursorCol = PickCol + 1;
  FrameMode = 1;
  NoSelection = 1;
  DrawScreen();
}

} // namespace kelmo
