/*
 * Checks which parts of the form NewGame replaces and which it keeps. One test runs it on a fresh
 * form with unscripted draws and so checks only which codes are allowed where. The others share a
 * fixture whose SetUp fills the form with values from a game in play, queues the numbers for five
 * balls and calls NewGame, leaving each test to inspect one part of the result.
 */
#include "support/test_form.h"

#include <gtest/gtest.h>

namespace kelmo::testing {
namespace {

TEST(NewGame, BuildsBorderAndFieldFromTheTemplate) {
  TestForm t;
  t.Form.NewGame();
  for (int r = 1; r <= 11; ++r)
    for (int c = 1; c <= 11; ++c) {
      // The outer ring of the 11 by 11 board is border; the 81 cells inside are either "10" for
      // empty or "12" to "17" for a ball. At counts characters from 1.
      bool border = r == 1 || r == 11 || c == 1 || c == 11;
      if (border)
        EXPECT_EQ(t.Form.Board[r][c].View(), "09") << r << "," << c;
      else
        EXPECT_TRUE(t.Form.Board[r][c] == "10" ||
                    (t.Form.Board[r][c].At(1) == '1' && t.Form.Board[r][c].At(2) >= '2' &&
                     t.Form.Board[r][c].At(2) <= '7'))
            << r << "," << c;
    }
}

// A game in full swing (balls everywhere, a score, game over, a used path
// list, odd canvas settings) that NewGame replaces. The five new balls are
// scripted onto known cells, none of them forming a run.
class NewGameFromPlay : public ::testing::Test {
protected:
  void SetUp() override {
    // Border cells are overwritten too, so a border that NewGame did not rebuild would show up as
    // "13".
    for (int r = 1; r <= 11; ++r)
      for (int c = 1; c <= 11; ++c)
        t.Form.Board[r][c] = "13";
    t.Form.Board[1][1] = "19";
    t.Form.Score = 48;
    t.Form.GameOver = 1;
    t.Form.SpawnCount = 5;
    t.Form.CursorRow = 6;
    t.Form.CursorCol = 8;
    for (int i = 1; i <= 65; ++i)
      t.Form.PathList[i] = "020304";
    // What the new game must leave alone.
    t.Form.SoundOn = 0;
    t.Form.DelayFactor = 6000;
    t.Form.NoSelection = 0;
    t.Form.FrameMode = 2;
    t.Form.MarkRow = 3;
    t.Form.MarkCol = 4;
    t.Form.SelRow = 4;
    t.Form.SelCol = 5;

    t.Canvas.PenColor = platform::clYellow;
    t.Canvas.Font.Colour = platform::clPurple;
    t.Canvas.Font.Size = 28;
    t.Canvas.Font.Bold = false;
    t.Canvas.Font.Name = "serif";

    // The queue must be filled before NewGame draws. Each ball is given as row, code digit and
    // column, with positions counted from 0 inside the border: 1, 2, 1 puts "12" at Board[3][3].
    QueueBall(t.Random, 1, 2, 1);
    QueueBall(t.Random, 1, 3, 7);
    QueueBall(t.Random, 7, 4, 1);
    QueueBall(t.Random, 7, 5, 7);
    QueueBall(t.Random, 4, 6, 4);
    t.Form.NewGame();
  }

  TestForm t;
};

TEST_F(NewGameFromPlay, RewritesEveryCellAndPlacesFiveBalls) {
  for (int i = 1; i <= 11; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(t.Form.Board[1][i], "09");
    EXPECT_EQ(t.Form.Board[11][i], "09");
    EXPECT_EQ(t.Form.Board[i][1], "09");
    EXPECT_EQ(t.Form.Board[i][11], "09");
  }
  EXPECT_EQ(t.Field(), (std::vector<std::string>{
                           ".........",
                           ".2.....3.",
                           ".........",
                           ".........",
                           "....6....",
                           ".........",
                           ".........",
                           ".4.....5.",
                           ".........",
                       }));
  // Each ball had its run check.
  EXPECT_EQ(t.Player.Named("open"), std::vector<std::string>(5, "click.wav"));
}

// A template row holds two bytes for each of 11 cells, hence 22. Cell (6, 10), for example, comes
// from bytes 19 and 20 of row 6, which are spaces, and becomes "10".
TEST_F(NewGameFromPlay, BuildsCellsFromPairsOfTemplateBytes) {
  const std::string borderPair(2, '\xB1'), emptyPair(2, ' ');
  struct Case {
    int Row, Col;
    std::string Pair, Code;
  } cases[] = {
      {2, 1, borderPair, "09"},  {2, 2, emptyPair, "10"},    {2, 11, borderPair, "09"},
      {6, 10, emptyPair, "10"},  {1, 1, borderPair, "09"},   {1, 6, borderPair, "09"},
      {11, 1, borderPair, "09"}, {11, 11, borderPair, "09"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(::testing::Message() << c.Row << "," << c.Col);
    const TemplateRow &row = t.Form.BoardTemplate[c.Row];
    ASSERT_EQ(row.Size(), 22u);
    // Cell (r, c) is built from bytes 2c - 1 and 2c of template row r.
    EXPECT_EQ(std::string({row.At(2 * c.Col - 1), row.At(2 * c.Col)}), c.Pair);
    EXPECT_EQ(t.Form.Board[c.Row][c.Col], c.Code);
  }
  for (int r : {1, 11})
    EXPECT_EQ(t.Form.BoardTemplate[r].View(), std::string(22, '\xB1')) << r;
}

TEST_F(NewGameFromPlay, ResetsScoreGameOverCursorAndPathList) {
  EXPECT_EQ(t.Form.Score, 0);
  EXPECT_EQ(t.Form.GameOver, 0);
  // SetUp left 5 here, so without the reset the five balls would bring it to 10.
  EXPECT_EQ(t.Form.SpawnCount, 5); // counted up from 0 by the five balls
  EXPECT_EQ(t.Form.CursorRow, 1);
  EXPECT_EQ(t.Form.CursorCol, 1);
  for (int i = 1; i <= 65; ++i)
    EXPECT_EQ(t.Form.PathList[i], "0") << i;
}

TEST_F(NewGameFromPlay, ReseedsOnceBeforeTheFirstDraw) {
  // A single entry of 0 means one reseed, with no draws made before it.
  EXPECT_EQ(t.Random.ReseedDraws, std::vector<int>{0});
  // Five balls take three draws each; the queued cells are distinct and empty, so no ball needs a
  // second try.
  EXPECT_EQ(t.Random.Draws, 15);
}

TEST_F(NewGameFromPlay, SetsUpTheCanvasForAllLaterDrawing) {
  // SetUp gave the pen and font different values, so these must come from NewGame.
  EXPECT_EQ(t.Canvas.PenColor, platform::clWhite);
  EXPECT_EQ(t.Canvas.Font.Colour, platform::clWhite);
  EXPECT_EQ(t.Canvas.Font.Size, 14);
  EXPECT_TRUE(t.Canvas.Font.Bold);
  EXPECT_EQ(t.Canvas.Font.Name, "courier new");
}

TEST_F(NewGameFromPlay, KeepsSoundCalibrationAndSelectionState) {
  EXPECT_EQ(t.Form.SoundOn, 0);
  EXPECT_EQ(t.Form.DelayFactor, 6000);
  EXPECT_EQ(t.Form.NoSelection, 0);
  EXPECT_EQ(t.Form.FrameMode, 2);
  EXPECT_EQ(t.Form.MarkRow, 3);
  EXPECT_EQ(t.Form.MarkCol, 4);
  EXPECT_EQ(t.Form.SelRow, 4);
  EXPECT_EQ(t.Form.SelCol, 5);
}

} // namespace
} // namespace kelmo::testing
