// Prints the game that the program plays from a seed (KELMO_SEED) with the
// moves of the seeded player, for the end-to-end tests to replay and check:
//   first <nine rows>
//   step <moved|refused> <from row> <from col> <to row> <to col> <score> <over 0|1> <nine rows>
// Cells are field cells 1 to 9; a row is nine characters, '.' or a colour 2 to 7.
#include "platform/services/seed_text.h"
#include "support/seeded_game.h"

#include <iostream>

namespace {
void PrintRows(const std::vector<std::string> &rows) {
  for (const std::string &row : rows)
    std::cout << ' ' << row;
  std::cout << '\n';
}
} // namespace

int main(int argc, char **argv) {
  auto seed = argc == 2 ? kelmo::platform::ParseSeed(argv[1]) : std::nullopt;
  if (!seed) {
    std::cerr << "usage: seeded_game_script <seed>\n";
    return 2;
  }
  const kelmo::testing::SeededGame game = kelmo::testing::PlaySeededGame(*seed);
  std::cout << "first";
  PrintRows(game.FirstField);
  for (const kelmo::testing::SeededStep &step : game.Steps) {
    std::cout << "step "
              << (step.What == kelmo::testing::SeededStep::Kind::Moved ? "moved" : "refused") << ' '
              << step.FromRow << ' ' << step.FromCol << ' ' << step.ToRow << ' ' << step.ToCol
              << ' ' << step.Score << ' ' << (step.GameOver ? 1 : 0);
    PrintRows(step.Field);
  }
  return 0;
}
