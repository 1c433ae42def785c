/*
 * Reads the form's state into a plain snapshot and converts between cell numbers, rows and
 * columns, and client pixels. The conversions hinge on one offset: field row or column 1 is board
 * index 2.
 */
#include "narration/play_moment.h"

#include "app/form_state.h"

namespace kelmo {

namespace {
std::int8_t Content(const CellCode &code) {
  if (code == EmptyCode)
    return 0;
  // The second character is the colour: "13" gives 3, while "18" or a longer code gives -1.
  if (code.Size() == 2 && code.At(1) == '1' && code.At(2) >= '2' && code.At(2) <= '7')
    return static_cast<std::int8_t>(code.At(2) - '0');
  return -1;
}
} // namespace

bool PlayMoment::Laid() const {
  for (std::int8_t cell : Field)
    if (cell != -1)
      return true;
  return false;
}

int CellOf(int row, int column) {
  if (row < 1 || row > PlayMoment::Side || column < 1 || column > PlayMoment::Side)
    return -1;
  return (row - 1) * PlayMoment::Side + column - 1;
}

int FieldCellAt(int x, int y) {
  auto indexAt = [](int at, auto cornerOf) {
    for (int index = 2; index <= BoardSize - 1; ++index)
      if (cornerOf(index) <= at && at < cornerOf(index) + CellSize)
        return index - 1;
    // 0 is no row or column, so CellOf turns a press outside the cells into -1.
    return 0;
  };
  return CellOf(indexAt(y, CellY), indexAt(x, CellX));
}

ClientPoint CellCentre(int cell) {
  return {CellX(ColumnOf(cell) + 1) + CellSize / 2, CellY(RowOf(cell) + 1) + CellSize / 2};
}

PlayMoment Observe(const FormState &state, CueMeaning cue) {
  PlayMoment moment;
  moment.Cue = cue;
  for (int row = 1; row <= PlayMoment::Side; ++row)
    for (int column = 1; column <= PlayMoment::Side; ++column)
      moment.Field[CellOf(row, column)] = Content(state.Board[row + 1][column + 1]);
  moment.Score = state.Score;
  moment.GameOver = state.GameOver;
  moment.SoundOn = state.SoundOn;
  moment.Cursor = CellOf(state.CursorRow, state.CursorCol);
  moment.Selected = state.NoSelection == 0 ? CellOf(state.MarkRow, state.MarkCol) : -1;
  // These are board indices, so 2 becomes field row 1; the cursor and the mark already count from
  // 1.
  moment.Current = CellOf(state.CurRow - 1, state.CurCol - 1);
  moment.Target = CellOf(state.TargetRow - 1, state.TargetCol - 1);
  return moment;
}

} // namespace kelmo
