#pragma once

#include "support/move_reference.h"

#include <string>
#include <vector>

namespace kelmo::testing {

// Crowded boards for the ball's move: '3' is the moving ball, '2' other balls.

// The board on which twelve-slot seed rings once lost the seed that leads to
// the ball, so that the move was refused although a way was open.
struct MoveBoard {
  std::vector<std::string> Field;
  Cell Ball, Target;
};
const MoveBoard &SeedOverflowBoard();

// Boards on which the walk over the fill's labels goes wrong, one for each
// way it can.
struct TraceGoneWrong {
  enum Fault { Loops, TooLong, NotAChain };
  const char *Name;
  Fault Wrong;
  MoveBoard Board;
};

const std::vector<TraceGoneWrong> &TracesGoneWrong();

} // namespace kelmo::testing
