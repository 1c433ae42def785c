#include "support/seeded_game.h"

#include <gtest/gtest.h>

namespace kelmo::testing {
namespace {

// The seed the end-to-end scripts (tests/e2e/seeded_game.sh) play. What
// they check on the screen is checked here in the game's own code: the
// first board, a move that clears its run, a refused move, the game's end.
constexpr std::uint64_t EndToEndSeed = 1;

TEST(SeededGame, TheSameSeedPlaysTheSameGame) {
  const SeededGame first = PlaySeededGame(EndToEndSeed), again = PlaySeededGame(EndToEndSeed);
  const SeededGame other = PlaySeededGame(EndToEndSeed + 1);
  EXPECT_EQ(first.FirstField, again.FirstField);
  ASSERT_EQ(first.Steps.size(), again.Steps.size());
  for (std::size_t i = 0; i < first.Steps.size(); ++i)
    EXPECT_EQ(first.Steps[i].Field, again.Steps[i].Field) << "after move " << i + 1;
  EXPECT_NE(first.FirstField, other.FirstField) << "another seed deals other balls";
}

TEST(SeededGame, ClearsARunRefusesAMoveAndPlaysToTheEnd) {
  const SeededGame game = PlaySeededGame(EndToEndSeed);
  EXPECT_EQ(SeededBalls(game.FirstField), 5);
  ASSERT_FALSE(game.Steps.empty());

  std::vector<std::string> before = game.FirstField;
  int scoreBefore = 0, runs = 0, refusals = 0;
  for (std::size_t i = 0; i < game.Steps.size(); ++i) {
    const SeededStep &step = game.Steps[i];
    SCOPED_TRACE("move " + std::to_string(i + 1));
    const int balls = SeededBalls(before), after = SeededBalls(step.Field);
    if (step.What == SeededStep::Kind::Refused) {
      ++refusals;
      EXPECT_EQ(step.Field, before) << "a refused move changes nothing";
      EXPECT_EQ(step.Score, scoreBefore);
    } else if (ClearedByMove(before, step.Field)) {
      ++runs;
      EXPECT_EQ(step.Field[step.ToRow - 1][step.ToCol - 1], '.')
          << "the moved ball went with its run";
      EXPECT_EQ(step.Score, scoreBefore + 10) << "five balls, two points each";
    } else if (step.Score == scoreBefore) {
      EXPECT_EQ(after, std::min(balls + 3, 81)) << "a move without a run brings three new balls";
      EXPECT_EQ(step.Field[step.ToRow - 1][step.ToCol - 1],
                before[step.FromRow - 1][step.FromCol - 1])
          << "the ball stands where it was sent";
    } else {
      EXPECT_LT(after, balls + 3) << "points only with balls gone";
    }
    EXPECT_EQ(step.GameOver, i + 1 == game.Steps.size()) << "only the last move ends the game";
    before = step.Field;
    scoreBefore = step.Score;
  }
  EXPECT_EQ(runs, 1) << "the player's own run";
  EXPECT_EQ(refusals, 1);
  EXPECT_TRUE(game.Steps.back().GameOver);
  EXPECT_EQ(SeededBalls(game.Steps.back().Field), 81) << "the game ends on a full board";
}

} // namespace
} // namespace kelmo::testing
