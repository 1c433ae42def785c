/*
 * Checks MoveBall by the labels it leaves in Distance, the PathFound flag, the cue it plays and
 * the cells it lists. AimMove first puts the field, the ball and its destination into the form,
 * then MoveBall runs once for each case. Playing cells have rows and columns 2 to 10, and a label
 * of 99 marks a cell the fill did not reach.
 */
#include "support/move_boards.h"
#include "support/move_reference.h"
#include "support/test_form.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace kelmo::testing {
namespace {

std::vector<std::string> Plays(const TestForm &t) {
  return t.Player.Named("play");
}

struct LoneBallCase {
  const char *Name;
  Cell Target;
  std::function<int(int, int)> Label; // expected label of (row, column)
};

TEST(PathSearch, LabelsAroundALoneBallRiseByColumnAwayFromTheDestination) {
  // A step to the next column costs 5, while labels inside a column count up from its bottom cell,
  // wherever the destination stands. With the destination at (6, 6) that cell is labelled 11 - 6 =
  // 5, (10, 6) below it gets 1, and (2, 2) gets 5 * 4 + 9 = 29.
  const LoneBallCase cases[] = {
      {"corner", {10, 10}, [](int r, int c) { return 5 * (10 - c) + 11 - r; }},
      {"centre", {6, 6}, [](int r, int c) { return 5 * std::abs(c - 6) + 11 - r; }},
  };
  for (const auto &test : cases) {
    SCOPED_TRACE(test.Name);
    TestForm t;
    AimMove(t, FieldWithBalls({{2, 2}}), {2, 2}, test.Target);
    t.Form.MoveBall();
    EXPECT_EQ(t.Form.PathFound, 1);
    EXPECT_EQ(Plays(t), std::vector<std::string>{"arrow.wav"});
    for (int r = 2; r <= 10; ++r)
      for (int c = 2; c <= 10; ++c)
        EXPECT_EQ(t.Form.Distance[r][c], test.Label(r, c)) << r << "," << c;
  }
}

TEST(PathSearch, LabelsWindAroundBallsInTheDestinationsColumn) {
  // The ball at (6, 10) splits column 10. The part above it counts 1 to 4 from row 5 up to the
  // destination; the part below is entered from column 9, so (10, 10) gets 6 + 5 = 11. The moving
  // ball's own cell (8, 10) is labelled 13, as a free cell would be.
  const int expected[9][9] = {
      {49, 44, 39, 34, 29, 24, 19, 14, 4},  {48, 43, 38, 33, 28, 23, 18, 13, 3},
      {47, 42, 37, 32, 27, 22, 17, 12, 2},  {46, 41, 36, 31, 26, 21, 16, 11, 1},
      {45, 40, 35, 30, 25, 20, 15, 10, 99}, {44, 39, 34, 29, 24, 19, 14, 9, 14},
      {43, 38, 33, 28, 23, 18, 13, 8, 13},  {42, 37, 32, 27, 22, 17, 12, 7, 12},
      {41, 36, 31, 26, 21, 16, 11, 6, 11},
  };
  TestForm t;
  AimMove(t, FieldWithBalls({{6, 10}, {8, 10}}), {8, 10}, {2, 10});
  t.Form.MoveBall();
  EXPECT_EQ(t.Form.PathFound, 1);
  for (int r = 2; r <= 10; ++r)
    for (int c = 2; c <= 10; ++c)
      EXPECT_EQ(t.Form.Distance[r][c], expected[r - 2][c - 2]) << r << "," << c;
}

// Diagonals are no way out: four balls close in a cell in the open, and two are enough in the
// corner.
TEST(PathSearch, WalledInBallIsRefusedWithoutTouchingAnything) {
  struct Case {
    const char *Name;
    std::vector<Cell> Balls;
    Cell Ball;
  };
  const Case cases[] = {
      {"in the open", {{5, 6}, {7, 6}, {6, 5}, {6, 7}, {6, 6}}, {6, 6}},
      {"in a corner", {{2, 3}, {3, 2}, {2, 2}}, {2, 2}},
  };
  for (const auto &test : cases) {
    SCOPED_TRACE(test.Name);
    TestForm t;
    AimMove(t, FieldWithBalls(test.Balls), test.Ball, {10, 10});
    // What an earlier move left in the list stays there.
    t.Form.PathList[1] = "490202";
    t.Form.PathList[2] = "440203";
    const auto field = t.Field();
    const auto pixels = t.Canvas.Pixels();

    t.Form.MoveBall();

    EXPECT_EQ(t.Form.PathFound, 0);
    EXPECT_EQ(Plays(t), std::vector<std::string>{"hammer.wav"});
    EXPECT_EQ(t.Field(), field);
    EXPECT_TRUE(t.Canvas.Pixels() == pixels);
    EXPECT_EQ(t.Form.PathList[1].View(), "490202");
    EXPECT_EQ(t.Form.PathList[2].View(), "440203");
  }
}

TEST(PathSearch, FillPassesThroughTheBallIntoTheRegionBeyondIt) {
  // Column 6 is a wall of balls but for the moving one, so the cells to its
  // right touch the destination only through the ball's cell.
  std::vector<Cell> balls;
  for (int r = 2; r <= 10; ++r)
    balls.push_back({r, 6});
  TestForm t;
  AimMove(t, FieldWithBalls(balls), {6, 6}, {6, 3});
  t.Form.MoveBall();

  EXPECT_EQ(t.Form.PathFound, 1);
  for (int r = 2; r <= 10; ++r)
    for (int c = 7; c <= 10; ++c)
      EXPECT_NE(t.Form.Distance[r][c], 99) << r << "," << c;
  EXPECT_TRUE(IsChain(t.Form.Board, ListedCells(t.Form, t.Form.PathCount), {6, 6}, {6, 3}));
}

TEST(PathSearch, CrowdedBoardThatOnceLostASeedNowLetsTheBallTravel) {
  const auto &[field, ball, target] = SeedOverflowBoard();
  TestForm t;
  AimMove(t, field, ball, target);
  // Twelve-slot rings drop the seed that leads to the ball on this board.
  TwelveSlotFill old = FillWithTwelveSlots(t.Form.Board, ball, target);
  // Shows that the board still provokes the loss; otherwise the success below would prove nothing
  // about it.
  ASSERT_TRUE(old.LostSeed);
  ASSERT_EQ(old.Distance[ball.Row][ball.Col], 99);

  t.Form.MoveBall();

  EXPECT_EQ(t.Form.PathFound, 1);
  EXPECT_EQ(Plays(t), std::vector<std::string>{"arrow.wav"});
  EXPECT_TRUE(IsChain(t.Form.Board, ListedCells(t.Form, t.Form.PathCount), ball, target));
  // The last frame leaves the ball's picture on the destination's corner.
  EXPECT_EQ(t.Canvas.Pixel(CellX(target.Col), CellY(target.Row)),
            platform::OpaquePixel(PictureColor(2)));
}

} // namespace
} // namespace kelmo::testing
