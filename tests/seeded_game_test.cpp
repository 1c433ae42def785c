#include "support/pinned_seeded_game.h"
#include "support/seeded_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace kelmo::testing {
namespace {

// The seed the end-to-end scripts (tests/e2e/seeded_game.sh) play. What
// they check on the screen is checked here in the game's own code: the
// first board, a move that clears its run, a refused move, the game's end.
constexpr std::uint64_t EndToEndSeed = 1;

// The move that led to a board, written as the pinned boards write it.
std::string MoveText(std::size_t number, const SeededStep &step) {
  std::string text = "move " + std::to_string(number) + ": " +
                     (step.What == SeededStep::Kind::Moved ? "moved " : "refused ") +
                     std::to_string(step.FromRow) + " " + std::to_string(step.FromCol) + " to " +
                     std::to_string(step.ToRow) + " " + std::to_string(step.ToCol) + ", score " +
                     std::to_string(step.Score);
  return step.GameOver ? text + ", game over" : text;
}

// The first cell in which two fields differ, by row and column from 1, or
// nothing when they are alike.
std::string FirstDifference(const std::vector<std::string> &expected,
                            const std::vector<std::string> &got) {
  if (got.size() != expected.size())
    return std::to_string(got.size()) + " rows, not " + std::to_string(expected.size());
  for (std::size_t r = 0; r < expected.size(); ++r) {
    if (got[r].size() != expected[r].size())
      return "row " + std::to_string(r + 1) + " is \"" + got[r] + "\"";
    for (std::size_t c = 0; c < expected[r].size(); ++c)
      if (got[r][c] != expected[r][c])
        return "row " + std::to_string(r + 1) + ", column " + std::to_string(c + 1) +
               ": expected '" + expected[r][c] + "', got '" + got[r][c] + "'";
  }
  return "";
}

// The seeded game against its pinned boards, dealt twice in one process so
// that nothing of one game carries into the next. Every build plays this
// test, so a change in what the seed deals (the generator, a spawn rule, a
// run rule) fails wherever it comes in, not only where the game is compared
// with its own build of the tool.
TEST(SeededGame, PlaysThePinnedBoardsEveryTimeTheSeedIsGiven) {
  const std::vector<PinnedBoard> &pinned = PinnedSeededGame();
  for (const char *which : {"the first game", "the same seed again"}) {
    SCOPED_TRACE(which);
    const SeededGame game = PlaySeededGame(EndToEndSeed);
    std::vector<PinnedBoard> played = {{"first board", game.FirstField}};
    for (std::size_t i = 0; i < game.Steps.size(); ++i)
      played.push_back({MoveText(i + 1, game.Steps[i]), game.Steps[i].Field});
    EXPECT_EQ(played.size(), pinned.size()) << "boards until the board is full";
    for (std::size_t i = 0; i < std::min(played.size(), pinned.size()); ++i) {
      EXPECT_EQ(played[i].Move, pinned[i].Move) << "board " << i;
      const std::string difference = FirstDifference(pinned[i].Rows, played[i].Rows);
      if (!difference.empty()) {
        ADD_FAILURE() << pinned[i].Move << ": " << difference;
        break; // every later board follows from this one
      }
    }
  }
  EXPECT_NE(PlaySeededGame(EndToEndSeed + 1).FirstField, pinned.front().Rows)
      << "another seed deals other balls";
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
