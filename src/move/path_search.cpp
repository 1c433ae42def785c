#include "move/empty_cell.h"
#include "move/move_phases.h"
#include "move/seed_queue.h"

namespace kelmo {

namespace {

bool IsOpen(const FormState &state, int row, int col) {
  return IsEmptyCode(state.SearchBoard[row][col]);
}

// One side of a stretch: a seed for the lowest cell of each unbroken group
// of open cells beside it, carrying the label of the cell it was found from
// plus 4, so that the stretch it starts begins 5 higher.
void LookAside(FormState &state, SeedQueue &queue, bool &flag, int row, int col, int start) {
  const bool open = IsOpen(state, row, col);
  if (open && flag) {
    PushSeed(queue, {row, col, start + 5});
    flag = false;
  } else if (!open) {
    flag = true;
  }
}

// Fills the column's whole run of open cells around (row, col), labelling it
// upwards from its lowest cell with start + 1, start + 2, ...
void FillStretch(FormState &state, int row, int col, int start) {
  while (IsOpen(state, row, col))
    row = row + 1;
  row = row - 1;

  bool leftFlag = true, rightFlag = true;
  while (IsOpen(state, row, col)) {
    LookAside(state, state.LeftSeeds, leftFlag, row, col - 1, start);
    LookAside(state, state.RightSeeds, rightFlag, row, col + 1, start);
    state.SearchBoard[row][col] = ReachedCode;
    start = start + 1;
    state.Distance[row][col] = start;
    if (row == state.CurRow && col == state.CurCol)
      state.PathFound = 1;
    row = row - 1;
  }
}

} // namespace

// The fill runs from the destination, so the labels fall towards it and the
// trace can walk downhill from the ball. The ball's own cell is opened in the
// copy so that the fill can reach it, and passes on through it.
void SearchPath(FormState &state) {
  state.PathFound = 0;
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c) {
      state.SearchBoard[r][c] = state.Board[r][c];
      state.Distance[r][c] = Unreached;
    }
  state.SearchBoard[state.CurRow][state.CurCol] = EmptyCode;

  ResetSeeds(state.LeftSeeds);
  ResetSeeds(state.RightSeeds);
  Seed next{state.TargetRow, state.TargetCol, 0};
  for (;;) {
    FillStretch(state, next.Row, next.Col, next.Start);
    // The left side is swept out before anything to the right is started.
    if (!SeedsEmpty(state.LeftSeeds))
      next = TakeSeed(state.LeftSeeds);
    else if (!SeedsEmpty(state.RightSeeds))
      next = TakeSeed(state.RightSeeds);
    else
      break;
  }
}

} // namespace kelmo
