#include "support/seeded_game.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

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

// A board's digest: FNV-1a over its nine rows.
std::uint32_t Digest(const std::vector<std::string> &field) {
  std::uint32_t hash = 2166136261u;
  for (const std::string &row : field)
    for (char cell : row)
      hash = (hash ^ static_cast<unsigned char>(cell)) * 16777619u;
  return hash;
}

// The seeded game pinned on its own, board by board, from a run whose boards
// were read by eye: five balls first, three new ones after each move without
// a run, the run of five sixes gone with no new balls, the refused move
// changing nothing, the full board at the end. Every build plays this test,
// so a change in what the seed deals (the generator, a spawn rule, a run
// rule) fails wherever it comes in, not only where the game is compared
// with its own build of the tool.
TEST(SeededGame, PlaysThePinnedBoards) {
  constexpr std::array<std::uint32_t, 30> Pinned = {
      0x0fb8425fu, 0x620e98d5u, 0x912a4664u, 0xff8e66adu, 0xdb5e8e85u, 0xec48622bu,
      0x7ce1d258u, 0x7ce1d258u, 0x28c35018u, 0x8ea29dfcu, 0x8a4a12d1u, 0x01ec1dc2u,
      0x0d38f7bbu, 0xa995d1eeu, 0x1525d602u, 0x073903bdu, 0xfc2be03eu, 0x47bf30f3u,
      0x63686a62u, 0x23a8c76bu, 0x820a4050u, 0xcd19f5b6u, 0x63992315u, 0xd83212afu,
      0x90437195u, 0x8a13bebcu, 0x1192ffe2u, 0x142a9561u, 0x261a280eu, 0xd1f074a3u,
  };
  const SeededGame game = PlaySeededGame(EndToEndSeed);
  EXPECT_EQ(Digest(game.FirstField), Pinned[0]) << "the first board";
  for (std::size_t i = 0; i < game.Steps.size() && i + 1 < Pinned.size(); ++i)
    EXPECT_EQ(Digest(game.Steps[i].Field), Pinned[i + 1]) << "the board after move " << i + 1;
  EXPECT_EQ(game.Steps.size() + 1, Pinned.size()) << "moves until the board is full";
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
