#pragma once

#include "narration/cue_meaning.h"

#include <array>
#include <cstdint>

namespace kelmo {

struct FormState;

// What a player could know of the game at one moment: the 81 field cells
// row by row from the top left (0 empty, 2 to 7 a ball of that colour, -1
// anything else, such as a board not yet laid out), and the numbers the
// screen shows. Cells are numbered 0 to 80; -1 is no cell.
struct PlayMoment {
  static constexpr int Cells = 81;
  static constexpr int Side = 9;

  CueMeaning Cue = CueMeaning::Other; // the cue opened at this moment, if any
  std::array<std::int8_t, Cells> Field{};
  int Score = 0;
  int GameOver = 0;
  int SoundOn = 0;
  int Cursor = -1;   // the cursor frame's cell
  int Selected = -1; // the selected ball's cell
  int Current = -1;  // CurRow, CurCol: the ball moving, just arrived or just placed
  int Target = -1;   // where the ball moves to
  // With a ball selected and the cursor frame on an empty cell, 1 if the
  // ball can get there and 0 if not; -1 otherwise or not asked.
  int CursorReach = -1;

  // Whether the board has been laid out: some cell is empty or holds a ball.
  bool Laid() const;
};

// The moment as the form's state has it, with the cue just opened.
PlayMoment Observe(const FormState &state, CueMeaning cue = CueMeaning::Other);

// The field cell under a press at (x, y) in the client area, by the
// board's geometry; -1 off the field.
int FieldCellAt(int x, int y);

// The middle of field cell `cell` (0 to 80) in the client area: where a
// press picks it.
struct ClientPoint {
  int X, Y;
};
ClientPoint CellCentre(int cell);

// Whether `cell` is one of the field's 81.
inline bool IsFieldCell(int cell) {
  return cell >= 0 && cell < PlayMoment::Cells;
}

// The cell of row and column 1 to 9; -1 outside.
int CellOf(int row, int column);
inline int RowOf(int cell) {
  return cell / PlayMoment::Side + 1;
}
inline int ColumnOf(int cell) {
  return cell % PlayMoment::Side + 1;
}

} // namespace kelmo
