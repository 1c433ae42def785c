/*
 * Drives the form's SpawnBalls with chosen random draws and checks the board, the counters and the
 * sound calls that result. A test lays out a field, sets SpawnCount and queues the draws, all
 * before the call, since one call runs the whole spawning. Draws come in threes, for row, colour
 * and column, so Random.Draws also tells how many placements were tried.
 */
#include "support/test_form.h"

#include <gtest/gtest.h>

namespace kelmo::testing {
namespace {

using Field = std::vector<std::string>;
using Calls = std::vector<std::string>;

// A full field without two equal neighbours in any direction, so no ball
// placed into it can make a run.
const Field Full = {
    "246246246", //
    "357357357", //
    "462462462", //
    "573573573", //
    "624624624", //
    "735735735", //
    "246246246", //
    "357357357", //
    "462462462", //
};

// Takes the field by value, so Full stays as it is and calls can be nested to change several
// cells. Row and column count from 0 and are not checked.
Field With(Field field, int row, int col, char cell) {
  field[row][col] = cell;
  return field;
}

TEST(SpawnBalls, TurnsThreeDrawsIntoRowColourAndColumn) {
  const double top = 1 - 1.0 / 4294967296.0; // the largest draw
  struct Case {
    const char *Name;
    double RowDraw, ColourDraw, ColDraw;
    int Row, Colour, Col; // board indices and colour
  } cases[] = {
      // trunc(-0.01) is 0: the lowest draw still lands on the field.
      {"all zero", 0, 0, 0, 2, 2, 2},
      {"all largest", top, top, top, 10, 7, 10},
      // The lowest outcome reaches up to frac(10r) < 1.01/9 (1.01/6 for the
      // colour), the highest starts at 8.01/9 (5.01/6).
      {"just under the second outcome, highest column", 0.0112, 0.00168, 0.0891, 2, 2, 10},
      {"just over the lowest outcome", 0.01123, 0.001684, 0.0889, 3, 3, 9},
      {"just under the highest outcome", 0.0889, 0.00834, 0.01123, 9, 6, 3},
      {"just over the highest outcome, lowest column", 0.0891, 0.00836, 0.0112, 10, 7, 2},
      {"leading digits do not count", 0.95, 0.975, 0.72, 6, 4, 3},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    TestForm t;
    t.ClearBoard();
    // One step before the end of spawning, so a single ball is placed and CurRow, CurCol and
    // BallColor still describe it.
    t.Form.SpawnCount = 4;
    t.Random.Values = {c.RowDraw, c.ColourDraw, c.ColDraw};
    t.Form.SpawnBalls();
    EXPECT_EQ(t.Random.Draws, 3);
    EXPECT_EQ(t.Form.CurRow, c.Row);
    EXPECT_EQ(t.Form.CurCol, c.Col);
    EXPECT_EQ(t.Form.BallColor, c.Colour);
    EXPECT_EQ(t.Form.ColorText, std::to_string(c.Colour));
    EXPECT_EQ(t.Form.Board[c.Row][c.Col], "1" + std::to_string(c.Colour));
    EXPECT_EQ(BallCount(t.Field()), 1);
  }
}

TEST(SpawnBalls, DrawsRowColourAndColumnAgainForAnOccupiedCell) {
  TestForm t;
  t.SetField({"7"});
  t.Form.SpawnCount = 4;
  QueueBall(t.Random, 0, 2, 0); // taken
  QueueBall(t.Random, 3, 4, 5);
  t.Form.SpawnBalls();
  EXPECT_EQ(t.Random.Draws, 6);
  EXPECT_EQ(t.Field()[0][0], '7');
  EXPECT_EQ(t.Field()[3][5], '4');
  EXPECT_EQ(BallCount(t.Field()), 2);
  EXPECT_EQ(t.Player.Named("open"), Calls{"click.wav"}); // one run check, for the ball placed
}

TEST(SpawnBalls, PlacesBallsUntilTheCountPassesFour) {
  struct Case {
    int SpawnCount, Balls;
  } cases[] = {{0, 5}, {2, 3}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.SpawnCount);
    TestForm t;
    t.ClearBoard();
    t.Form.SpawnCount = c.SpawnCount;
    // The balls lie on one diagonal in different colours, 2 to 7, so no run can clear a ball and
    // disturb the count.
    for (int i = 0; i < 6; ++i) // one more than a spawning uses
      QueueBall(t.Random, i, 2 + i, 8 - i);
    t.Form.SpawnBalls();
    EXPECT_EQ(BallCount(t.Field()), c.Balls);
    for (int i = 0; i < c.Balls; ++i)
      EXPECT_EQ(t.Field()[i][8 - i], '2' + i) << i;
    EXPECT_EQ(t.Random.Draws, 3 * c.Balls);
    EXPECT_EQ(t.Form.SpawnCount, 5);
    EXPECT_EQ(t.Form.GameOver, 0);
    EXPECT_EQ(t.Player.Named("open"), Calls(c.Balls, "click.wav"));
    EXPECT_EQ(t.Random.Reseeds, 0);
  }
}

TEST(SpawnBalls, FillingTheBoardEndsTheGameWithReminder) {
  struct Case {
    int SoundOn;
    Calls Expected;
  } cases[] = {
      {1, {"open click.wav", "open click.wav", "open reminder.wav", "play reminder.wav"}},
      {0, {"open click.wav", "open click.wav", "open reminder.wav"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.SoundOn);
    TestForm t;
    // Two empty cells, while the count leaves room for three balls (at 2, 3 and 4), so it must be
    // the full board that stops the spawning.
    t.SetField(With(With(Full, 2, 3, '.'), 6, 7, '.'));
    t.Form.SoundOn = c.SoundOn;
    t.Form.SpawnCount = 2;
    QueueBall(t.Random, 6, 5, 7);
    QueueBall(t.Random, 2, 3, 3);
    t.Form.SpawnBalls();
    EXPECT_EQ(t.Field(), With(With(Full, 2, 3, '3'), 6, 7, '5'));
    EXPECT_EQ(t.Form.GameOver, 1);
    EXPECT_EQ(t.Random.Draws, 6); // no third ball is tried
    EXPECT_EQ(t.Form.SpawnCount, 4);
    EXPECT_EQ(t.Player.Calls, c.Expected);
  }
}

TEST(SpawnBalls, BallCompletingARunIsRemovedAndCounted) {
  // The last empty cell completes a row of five 7s.
  Field before = Full;
  before[4] = "7777.4624";
  struct Case {
    const char *Name;
    int SpawnCount;
    std::string Row4After;
    int Draws;
  } cases[] = {
      {"it was the last ball", 4, ".....4624", 3},
      {"spawning goes on in the freed cells", 3, "2....4624", 6},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    TestForm t;
    t.SetField(before);
    t.Form.SpawnCount = c.SpawnCount;
    QueueBall(t.Random, 4, 7, 4);
    // Lands in a cell that only the cleared run has emptied. With SpawnCount 4 it stays in the
    // queue, as the cleared ball still counts and ends the spawning.
    QueueBall(t.Random, 4, 2, 0);
    t.Form.SpawnBalls();
    Field expected = Full;
    expected[4] = c.Row4After;
    EXPECT_EQ(t.Field(), expected);
    EXPECT_EQ(t.Form.Score, 10);
    EXPECT_EQ(t.Form.GameOver, 0);
    EXPECT_EQ(t.Form.SpawnCount, 5);
    EXPECT_EQ(t.Random.Draws, c.Draws);
    EXPECT_EQ(t.Player.Named("open"), Calls(c.Draws / 3, "click.wav"));
  }
}

TEST(SpawnBalls, MissingReminderEndsSpawningBeforeGameOver) {
  TestForm t;
  t.SetField(With(Full, 8, 8, '.'));
  t.Form.SpawnCount = 2;
  t.Player.Missing = {"reminder.wav"};
  QueueBall(t.Random, 8, 6, 8);
  // The ball fills the board and the throw comes while the reminder is opened: the ball stays, but
  // GameOver is not yet set.
  EXPECT_THROW(t.Form.SpawnBalls(), platform::PlatformError);
  EXPECT_EQ(t.Field(), With(Full, 8, 8, '6'));
  EXPECT_EQ(t.Form.GameOver, 0);
  // The outer parentheses keep the macro from splitting the braced list at its comma.
  EXPECT_EQ(t.Player.Calls, (Calls{"open click.wav", "open reminder.wav"}));
}

} // namespace
} // namespace kelmo::testing
