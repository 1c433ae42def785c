#pragma once

#include <string>
#include <vector>

namespace kelmo::testing {

// One board of the pinned seeded game: the move that led to it, as
// "move 3: moved 6 2 to 7 7, score 0" (field cells, from then to), and the
// field after it as nine rows, '.' or a colour '2' to '7'.
struct PinnedBoard {
  std::string Move;
  std::vector<std::string> Rows;
};

// The game seed 1 deals with the seeded player's moves, from a run whose
// boards were read by eye: five balls first, three new ones after each move
// without a run, the run of five sixes gone with no new balls, the refused
// move changing nothing, the full board at the end.
const std::vector<PinnedBoard> &PinnedSeededGame();

} // namespace kelmo::testing
