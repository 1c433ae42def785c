#pragma once

#include "app/form_state.h"
#include "support/test_form.h"

#include <string>
#include <vector>

namespace kelmo::testing {

struct Cell {
  int Row = 0, Col = 0;
  friend bool operator==(const Cell &, const Cell &) = default;
};

// Nine field rows (as TestForm::SetField takes them) with a ball of colour 2
// at each of the given board cells and every other cell empty.
std::vector<std::string> FieldWithBalls(const std::vector<Cell> &balls);

// Lays out the field (as TestForm::SetField) and aims the ball at `ball` at
// the empty cell `target`, as the turn does before it calls MoveBall.
void AimMove(TestForm &t, const std::vector<std::string> &field, Cell ball, Cell target);

// The fill with the old twelve-slot seed rings, which lose the oldest
// pending seed when a thirteenth is pushed. LostSeed tells whether that
// happened.
struct TwelveSlotFill {
  Grid<int> Distance{};
  bool LostSeed = false;
};
TwelveSlotFill FillWithTwelveSlots(const Grid<CellCode> &board, Cell ball, Cell target);

// The downhill walk and climb over the labels with nothing to stop them but
// the arrival or `appendLimit` appended cells; Ended is false at the limit.
struct UnguardedTrace {
  bool Ended = false;
  std::vector<Cell> Raw;
  std::vector<Cell> Compressed;
};
UnguardedTrace TraceWithoutGuards(const Grid<CellCode> &board, const Grid<int> &distance, Cell ball,
                                  Cell target, int appendLimit);

// A shortest way of empty cells from the ball to the target, both included;
// empty when there is none.
std::vector<Cell> ShortestWay(const Grid<CellCode> &board, Cell ball, Cell target);

// Whether the cells lead from the ball to the target over empty cells that
// share a side, each cell once.
bool IsChain(const Grid<CellCode> &board, const std::vector<Cell> &cells, Cell ball, Cell target);

// Entries 1..count of the path list as cells.
std::vector<Cell> ListedCells(const FormState &state, int count);
std::vector<std::string> ListedEntries(const FormState &state, int count);

// An entry as the path list holds it: label (last two digits), row, column.
std::string EntryText(int label, Cell cell);

} // namespace kelmo::testing
