#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kelmo::testing {

// One game played by the game's own code from a fixed seed, as the program
// plays it with KELMO_SEED set: a new game, then moves chosen by a simple
// player until the board is full. The player first builds lines until one
// of its moves clears a run, then tries once to send a ball where it cannot
// go, then fills the board as fast as it can. The end-to-end tests replay
// these moves on a real screen and compare every board with these.
struct SeededStep {
  enum class Kind { Moved, Refused };
  Kind What = Kind::Moved;
  int FromRow = 0, FromCol = 0, ToRow = 0, ToCol = 0; // field cells, 1 to 9
  std::vector<std::string> Field; // after the move: nine rows, '.' or colour '2' to '7'
  int Score = 0;                  // after the move
  bool GameOver = false;
};

struct SeededGame {
  std::vector<std::string> FirstField;
  std::vector<SeededStep> Steps;
};

// Plays the game for the seed; at most `maxSteps` moves.
SeededGame PlaySeededGame(std::uint64_t seed, int maxSteps = 200);

// Whether a move's own run of five went: five balls fewer than before (the
// moved one among them) and no ball where there was none.
bool ClearedByMove(const std::vector<std::string> &before, const std::vector<std::string> &after);

// How many balls a field holds.
int SeededBalls(const std::vector<std::string> &field);

} // namespace kelmo::testing
