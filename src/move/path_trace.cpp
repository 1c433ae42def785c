#include "app/form.h"
#include "move/empty_cell.h"
#include "move/move_phases.h"

namespace kelmo {

namespace {

// The trace can stand on the border for a moment (a climb may step sideways
// onto any cell that carries the label it looks for), so what lies beyond
// the border reads as border: never empty, never reached.
bool OnGrid(int row, int col) {
  return row >= 1 && row <= BoardSize && col >= 1 && col <= BoardSize;
}
bool IsEmptyCell(const FormState &state, int row, int col) {
  return OnGrid(row, col) && IsEmptyCode(state.Board[row][col]);
}
int LabelAt(const FormState &state, int row, int col) {
  return OnGrid(row, col) ? state.Distance[row][col] : Unreached;
}
bool AtTarget(const FormState &state) {
  return state.TraceRow == state.TargetRow && state.TraceCol == state.TargetCol;
}

// Appends the trace cell; false instead where the list is full.
bool Append(TForm1 &form) {
  if (form.PathLen == PathListSize)
    return false;
  form.PathLen = form.PathLen + 1;
  form.RecordStep();
  return true;
}

// Right, below, left, above: of equal labels the later one wins.
constexpr int Neighbours[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

// Where no neighbour leads down, the cell is the lowest of its stretch (or
// sits on the ball's cell): walk up the stretch towards the row where its
// seed was pushed and step across to the cell it was seeded from, which
// carries 5 less.
bool Climb(TForm1 &form) {
  const int seeding = LabelAt(form, form.TraceRow, form.TraceCol) - 5;
  for (;;) {
    if (LabelAt(form, form.TraceRow - 1, form.TraceCol) == Unreached)
      return Append(form);
    if (!Append(form))
      return false;
    form.TraceRow = form.TraceRow - 1;
    if (AtTarget(form))
      return Append(form);
    bool left = LabelAt(form, form.TraceRow, form.TraceCol - 1) == seeding;
    if (left || LabelAt(form, form.TraceRow, form.TraceCol + 1) == seeding) {
      if (!Append(form))
        return false;
      form.TraceCol = form.TraceCol + (left ? -1 : 1);
      return Append(form);
    }
  }
}

// Walks from the ball towards smaller labels until it stands on the
// destination. The next move depends only on the cell a step begins at, so
// a step beginning where an earlier one began would go round for ever:
// that, and a list that outgrows its entries, end the walk with false.
bool WalkDownhill(TForm1 &form) {
  Grid<bool> began{};
  for (;;) {
    if (!OnGrid(form.CurRow, form.CurCol) || began[form.CurRow][form.CurCol])
      return false;
    began[form.CurRow][form.CurCol] = true;

    form.TraceDist = LabelAt(form, form.CurRow, form.CurCol);
    bool taken = false;
    for (const auto &step : Neighbours) {
      int row = form.CurRow + step[0], col = form.CurCol + step[1];
      if (IsEmptyCell(form, row, col) && LabelAt(form, row, col) <= form.TraceDist) {
        form.TraceDist = LabelAt(form, row, col);
        form.TraceRow = row;
        form.TraceCol = col;
        taken = true;
      }
    }
    if (!(taken ? Append(form) : Climb(form)))
      return false;

    if (AtTarget(form))
      return true;
    form.CurRow = form.TraceRow;
    form.CurCol = form.TraceCol;
  }
}

} // namespace

// The traced list is kept wherever it is a usable way from the ball to the
// destination. On crowded boards the labels can lead it in circles, past its
// 65 entries, or over cells that are not empty; the ball then takes a
// shortest way instead.
void TracePath(TForm1 &form) {
  const int ballRow = form.CurRow, ballCol = form.CurCol;
  form.TraceRow = ballRow;
  form.TraceCol = ballCol;
  form.PathLen = 1;
  form.RecordStep();

  form.PathFallback = 0;
  if (WalkDownhill(form)) {
    form.PathCount = CompressPath(form);
    if (IsPathChain(form, ballRow, ballCol, form.PathCount))
      return;
  }
  form.PathFallback = 1;
  form.PathCount = ListShortestPath(form, ballRow, ballCol);
}

} // namespace kelmo
