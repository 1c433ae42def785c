#include "app/form.h"
#include "move/empty_cell.h"
#include "move/move_phases.h"

#include <array>

namespace kelmo {

namespace {
struct Cell {
  int Row = 0, Col = 0;
};
constexpr int PlayCells = 81;
constexpr Cell Neighbours[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
} // namespace

// A breadth-first search from the destination over the empty cells, so that
// each cell remembers the next cell on a shortest way to the destination;
// the list then simply follows those links from the ball. The search has
// just joined the two, so the ball is always found. A shortest way never
// runs beside itself, so no 2-by-2 block holds more than three of its cells:
// sixteen such blocks and the 17 cells outside them bound it to 65 cells,
// exactly the entries the list has.
int ListShortestPath(TForm1 &form, int ballRow, int ballCol) {
  Grid<Cell> towardsTarget{};
  Grid<bool> seen{};
  std::array<Cell, PlayCells> queue{};
  int read = 0, write = 0;
  queue[write++] = {form.TargetRow, form.TargetCol};
  seen[form.TargetRow][form.TargetCol] = true;

  while (read < write && !seen[ballRow][ballCol]) {
    Cell cell = queue[read++];
    for (const Cell &step : Neighbours) {
      int row = cell.Row + step.Row, col = cell.Col + step.Col;
      if (seen[row][col])
        continue;
      bool isBall = row == ballRow && col == ballCol;
      if (!isBall && !IsEmptyCode(form.Board[row][col]))
        continue;
      seen[row][col] = true;
      towardsTarget[row][col] = cell;
      if (isBall)
        break;
      queue[write++] = {row, col};
    }
  }

  form.TraceRow = ballRow;
  form.TraceCol = ballCol;
  form.PathLen = 1;
  form.RecordStep();
  while (form.PathLen < PathListSize &&
         !(form.TraceRow == form.TargetRow && form.TraceCol == form.TargetCol) &&
         seen[form.TraceRow][form.TraceCol]) {
    Cell next = towardsTarget[form.TraceRow][form.TraceCol];
    form.TraceRow = next.Row;
    form.TraceCol = next.Col;
    form.PathLen = form.PathLen + 1;
    form.RecordStep();
  }
  return form.PathLen;
}

} // namespace kelmo
