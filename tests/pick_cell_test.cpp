#include "support/test_form.h"

#include "platform/errors/error_report.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace kelmo::testing {
namespace {

using platform::OpaquePixel;

struct FieldCell {
  int Row, Col; // 1 to 9
};

// The pixel on the top edge of a frame drawn around field cell (row, col).
std::uint32_t FramePixel(const TestForm &t, FieldCell cell) {
  return t.Canvas.Pixel(CellX(cell.Col + 1) + 20, CellY(cell.Row + 1) + 2);
}

// Picks that select a ball or only move the cursor; none of them moves a
// ball, sounds a cue or touches the board.
struct NoMoveCase {
  const char *Name;
  std::optional<FieldCell> SelectedFirst;
  FieldCell Pick;
  bool PickIsBall;
};

TEST(PickCell, SelectsBallsAndMovesTheCursorWithoutMoving) {
  const std::vector<std::string> field = {
      "2........", //
      "..3......", //
      ".........", //
      ".........", //
      "....4....", //
      ".........", //
      ".........", //
      ".........", //
      "........7", //
  };
  const NoMoveCase cases[] = {
      {"ball, nothing selected", std::nullopt, {1, 1}, true},
      {"ball in the last cell", std::nullopt, {9, 9}, true},
      {"second ball takes the selection over", FieldCell{1, 1}, {2, 3}, true},
      {"selected ball picked again", FieldCell{5, 5}, {5, 5}, true},
      {"empty cell, nothing selected", std::nullopt, {6, 8}, false},
  };
  for (const NoMoveCase &c : cases) {
    SCOPED_TRACE(c.Name);
    TestForm t;
    t.Text.Recording = true;
    t.SetField(field);
    if (c.SelectedFirst)
      t.PressCell(c.SelectedFirst->Row, c.SelectedFirst->Col);
    const int drawsBefore = t.DrawScreens();
    const int drawsOfRandom = t.Random.Draws;

    t.PressCell(c.Pick.Row, c.Pick.Col);

    EXPECT_EQ(t.Field(), field);
    EXPECT_TRUE(t.Player.Calls.empty());
    EXPECT_EQ(t.Random.Draws, drawsOfRandom);
    EXPECT_EQ(t.DrawScreens() - drawsBefore, 1);
    EXPECT_EQ(t.Form.CursorRow, c.Pick.Row);
    EXPECT_EQ(t.Form.CursorCol, c.Pick.Col);
    if (c.PickIsBall) {
      EXPECT_EQ(t.Form.NoSelection, 0);
      EXPECT_EQ(t.Form.FrameMode, 2);
      EXPECT_EQ(t.Form.MarkRow, c.Pick.Row);
      EXPECT_EQ(t.Form.MarkCol, c.Pick.Col);
      EXPECT_EQ(t.Form.SelRow, c.Pick.Row + 1);
      EXPECT_EQ(t.Form.SelCol, c.Pick.Col + 1);
      EXPECT_EQ(FramePixel(t, c.Pick), OpaquePixel(platform::clYellow));
      if (c.SelectedFirst && c.SelectedFirst->Row != c.Pick.Row) {
        EXPECT_NE(FramePixel(t, *c.SelectedFirst), OpaquePixel(platform::clYellow));
      }
    } else {
      EXPECT_EQ(t.Form.NoSelection, 1);
      EXPECT_EQ(t.Form.FrameMode, 1);
      EXPECT_EQ(FramePixel(t, c.Pick), OpaquePixel(platform::clWhite));
    }
  }
}

// Balls in a pattern where no two neighbours in any direction share a
// colour, so no ball placed among them can ever complete a run.
std::vector<std::string> FullFieldWithoutRuns() {
  std::vector<std::string> rows;
  for (int r = 0; r < 9; ++r) {
    std::string row;
    for (int c = 0; c < 9; ++c)
      row += static_cast<char>('2' + (2 * r + c) % 6);
    rows.push_back(row);
  }
  return rows;
}

TEST(PickCell, AfterGameOverTheFullBoardOnlyAllowsSelections) {
  TestForm t;
  const std::vector<std::string> field = FullFieldWithoutRuns();
  t.SetField(field);
  t.Form.GameOver = 1;

  for (FieldCell pick : {FieldCell{1, 1}, FieldCell{4, 7}, FieldCell{4, 7}, FieldCell{9, 2}}) {
    t.PressCell(pick.Row, pick.Col);
    EXPECT_EQ(t.Form.NoSelection, 0);
    EXPECT_EQ(t.Form.SelRow, pick.Row + 1);
    EXPECT_EQ(t.Form.SelCol, pick.Col + 1);
    EXPECT_EQ(t.Form.MarkRow, pick.Row);
    EXPECT_EQ(t.Form.MarkCol, pick.Col);
  }
  EXPECT_EQ(t.Field(), field);
  EXPECT_EQ(t.Form.GameOver, 1);
  EXPECT_TRUE(t.Player.Calls.empty());
}

// The ball cannot reach the picked cell: one case walls the ball in, the
// other the destination.
struct RefusedCase {
  const char *Name;
  std::vector<std::string> Field;
  FieldCell Ball, Destination;
};

TEST(PickCell, RefusedMoveLeavesTheBoardAndEndsTheSelection) {
  const RefusedCase cases[] = {
      {"ball walled in",
       {
           "23.......", //
           "4........", //
           ".........", //
           ".........", //
           ".........", //
           ".........", //
           ".........", //
           ".........", //
           ".........", //
       },
       {1, 1},
       {5, 5}},
      {"destination walled in",
       {
           ".........", //
           ".........", //
           "....2....", //
           "...2.2...", //
           "....2....", //
           ".........", //
           ".........", //
           ".........", //
           "........3", //
       },
       {9, 9},
       {4, 5}},
  };
  for (const RefusedCase &c : cases) {
    SCOPED_TRACE(c.Name);
    TestForm t;
    t.Text.Recording = true;
    t.SetField(c.Field);
    t.Form.Score = 24;
    t.PressCell(c.Ball.Row, c.Ball.Col);
    const int drawsBefore = t.DrawScreens();
    const int drawsOfRandom = t.Random.Draws;

    t.PressCell(c.Destination.Row, c.Destination.Col);

    EXPECT_EQ(t.Field(), c.Field);
    EXPECT_EQ(t.Player.Calls, (std::vector<std::string>{"open hammer.wav", "play hammer.wav"}));
    EXPECT_EQ(t.Form.PathFound, 0);
    EXPECT_EQ(t.Form.NoSelection, 1);
    EXPECT_EQ(t.Form.FrameMode, 1);
    EXPECT_EQ(t.Form.CursorRow, c.Destination.Row);
    EXPECT_EQ(t.Form.CursorCol, c.Destination.Col);
    EXPECT_EQ(t.Form.CurRow, c.Destination.Row + 1);
    EXPECT_EQ(t.Form.CurCol, c.Destination.Col + 1);
    EXPECT_EQ(t.Form.Score, 24);
    EXPECT_EQ(t.Random.Draws, drawsOfRandom);
    // One redraw before the search, one after the refusal.
    EXPECT_EQ(t.DrawScreens() - drawsBefore, 2);
    EXPECT_EQ(FramePixel(t, c.Destination), OpaquePixel(platform::clWhite));
    EXPECT_NE(FramePixel(t, c.Ball), OpaquePixel(platform::clYellow));
  }
}

TEST(PickCell, MoveWithoutRunBringsThreeNewBalls) {
  TestForm t;
  t.SetField({
      "2........", //
      ".........", //
      ".........", //
      ".........", //
      "....3....", //
      ".........", //
      ".........", //
      ".........", //
      ".........", //
  });
  t.Form.Score = 6;
  t.PressCell(1, 1);
  // Where the new balls land (field rows and columns 0 to 8) and their colours.
  QueueBall(t.Random, 8, 4, 8);
  QueueBall(t.Random, 8, 5, 0);
  QueueBall(t.Random, 4, 6, 0);

  t.PressCell(1, 9);

  EXPECT_EQ(t.Field(), (std::vector<std::string>{
                           "........2", //
                           ".........", //
                           ".........", //
                           ".........", //
                           "6...3....", //
                           ".........", //
                           ".........", //
                           ".........", //
                           "5.......4", //
                       }));
  EXPECT_EQ(t.Form.PathFound, 1);
  EXPECT_EQ(t.Form.MovingCode.View(), "12"); // the picture the ball travels as
  EXPECT_EQ(t.Form.NoSelection, 1);
  EXPECT_EQ(t.Form.FrameMode, 1);
  EXPECT_EQ(t.Form.CursorRow, 1);
  EXPECT_EQ(t.Form.CursorCol, 9);
  EXPECT_EQ(t.Form.SpawnCount, 5);
  EXPECT_EQ(t.Form.SpawnAfterMove, 1);
  EXPECT_EQ(t.Form.Score, 6);
  EXPECT_EQ(t.Form.GameOver, 0);
  EXPECT_EQ(t.Random.Draws, 9);
  EXPECT_EQ(t.Player.Named("open"), (std::vector<std::string>{"arrow.wav", "click.wav", "click.wav",
                                                              "click.wav", "click.wav"}));
  EXPECT_EQ(t.Player.Named("play"), (std::vector<std::string>{"arrow.wav"}));
  EXPECT_EQ(FramePixel(t, {1, 9}), OpaquePixel(platform::clWhite));
}

TEST(PickCell, MoveThatCompletesARunScoresAndBringsNoBalls) {
  TestForm t;
  t.SetField({
      "2222.....", //
      ".........", //
      "....2....", //
      ".........", //
      ".........", //
      ".........", //
      ".......5.", //
      ".........", //
      ".........", //
  });
  t.PressCell(3, 5);
  t.PressCell(1, 5);

  EXPECT_EQ(t.Field(), (std::vector<std::string>{
                           ".........", //
                           ".........", //
                           ".........", //
                           ".........", //
                           ".........", //
                           ".........", //
                           ".......5.", //
                           ".........", //
                           ".........", //
                       }));
  EXPECT_EQ(t.Form.Score, 10);
  EXPECT_EQ(t.Form.SpawnAfterMove, 0);
  EXPECT_EQ(t.Random.Draws, 0);
  EXPECT_EQ(t.Form.NoSelection, 1);
  EXPECT_EQ(t.Form.CursorRow, 1);
  EXPECT_EQ(t.Form.CursorCol, 5);
  EXPECT_EQ(t.Player.Named("open"), (std::vector<std::string>{"arrow.wav", "click.wav"}));
  EXPECT_EQ(t.Player.Named("play"),
            (std::vector<std::string>{"arrow.wav", "click.wav", "click.wav", "click.wav",
                                      "click.wav", "click.wav"}));
  // The score shows the points once the run is gone.
  EXPECT_EQ(t.Form.ColorText, "10");
}

TEST(PickCell, MoveThatLeavesTwoEmptyCellsFillsTheBoardAndEndsTheGame) {
  TestForm t;
  std::vector<std::string> field = FullFieldWithoutRuns();
  field[4][5] = '.'; // the destination, beside the ball at (5, 5)
  field[8][8] = '.';
  t.SetField(field);
  const char ball = field[4][4];
  t.PressCell(5, 5);
  QueueBall(t.Random, 4, 2, 4); // where the ball stood
  QueueBall(t.Random, 8, 3, 8);

  t.PressCell(5, 6);

  std::vector<std::string> expected = FullFieldWithoutRuns();
  expected[4][5] = ball;
  expected[4][4] = '2';
  expected[8][8] = '3';
  EXPECT_EQ(t.Field(), expected);
  EXPECT_EQ(t.Form.GameOver, 1);
  EXPECT_EQ(t.Form.SpawnCount, 4);
  EXPECT_EQ(t.Random.Draws, 6);
  EXPECT_EQ(t.Player.Named("open").back(), "reminder.wav");
  EXPECT_EQ(t.Player.Named("play").back(), "reminder.wav");
}

// The redraws of a successful move, told by how many had happened by each cue
// and by the end: one before the ball travels, one once it stands on its new
// cell (so the old cell no longer shows it while its run check clicks), one
// after the run check, and one after the new balls (so they and the
// game-over picture show at once, not at the next input).
struct RedrawCase {
  const char *Name;
  std::vector<std::string> Field;
  FieldCell Ball, Destination;
  std::vector<std::array<int, 3>> NewBalls; // field row, colour, field column
  std::vector<std::string> Timeline;        // "<redraws so far> <call>", then "<redraws> end"
  std::vector<FieldCell> ShownAfter;        // cells that must show their balls at the end
  bool GameOverShown;
};

TEST(PickCell, RedrawsTheMoveAtEachStageInOrder) {
  std::vector<std::string> nearlyFull = FullFieldWithoutRuns();
  nearlyFull[4][5] = '.'; // the destination, beside the ball at (5, 5)
  nearlyFull[8][8] = '.';
  const RedrawCase cases[] = {
      {"a run removed",
       {
           "2222.....", //
           ".........", //
           "....2....", //
           ".........", //
           ".........", //
           ".........", //
           ".........", //
           ".........", //
           ".........", //
       },
       {3, 5},
       {1, 5},
       {},
       {"1 open arrow.wav", "1 play arrow.wav", "2 open click.wav", "2 play click.wav",
        "2 play click.wav", "2 play click.wav", "2 play click.wav", "2 play click.wav", "3 end"},
       {},
       false},
      {"the board filled",
       nearlyFull,
       {5, 5},
       {5, 6},
       {{4, 2, 4}, {8, 3, 8}},
       {"1 open arrow.wav", "1 play arrow.wav", "2 open click.wav", "3 open click.wav",
        "3 open click.wav", "3 open reminder.wav", "3 play reminder.wav", "4 end"},
       {{5, 5}, {9, 9}},
       true},
  };
  for (const RedrawCase &c : cases) {
    SCOPED_TRACE(c.Name);
    TestForm t;
    t.Text.Recording = true;
    t.SetField(c.Field);
    t.PressCell(c.Ball.Row, c.Ball.Col);
    for (auto [row, colour, col] : c.NewBalls)
      QueueBall(t.Random, row, colour, col);
    const int drawsBefore = t.DrawScreens();
    const std::uint32_t ballColour = t.Canvas.Pixel(CellX(c.Ball.Col + 1), CellY(c.Ball.Row + 1));
    std::vector<std::string> timeline;
    std::optional<std::pair<std::uint32_t, std::uint32_t>> atFirstCheck;
    t.Player.OnCall = [&](const std::string &call) {
      timeline.push_back(std::to_string(t.DrawScreens() - drawsBefore) + " " + call);
      // The ball glides without erasing its trail, so its old cell still
      // shows it until the screen is redrawn.
      if (!atFirstCheck && call == "open click.wav")
        atFirstCheck = {
            t.Canvas.Pixel(CellX(c.Ball.Col + 1), CellY(c.Ball.Row + 1) + 28),
            t.Canvas.Pixel(CellX(c.Destination.Col + 1) + 28, CellY(c.Destination.Row + 1) + 28)};
    };

    t.PressCell(c.Destination.Row, c.Destination.Col);
    timeline.push_back(std::to_string(t.DrawScreens() - drawsBefore) + " end");

    EXPECT_EQ(timeline, c.Timeline);
    ASSERT_TRUE(atFirstCheck.has_value());
    EXPECT_EQ(atFirstCheck->first, OpaquePixel(PictureColor(0))) << "old cell at the run check";
    EXPECT_EQ(atFirstCheck->second, ballColour) << "new cell at the run check";
    const std::vector<std::string> field = t.Field();
    for (FieldCell cell : c.ShownAfter) {
      int colour = field[cell.Row - 1][cell.Col - 1] - '0';
      EXPECT_EQ(t.Canvas.Pixel(CellX(cell.Col + 1), CellY(cell.Row + 1)),
                OpaquePixel(PictureColor(colour)))
          << "cell " << cell.Row << "," << cell.Col;
    }
    EXPECT_EQ(t.Canvas.Pixel(574, 420) == OpaquePixel(PictureColor(13)), c.GameOverShown);
  }
}

// A cue file that cannot be opened ends the turn right where it is opened.
struct MissingCueCase {
  const char *Cue;
  FieldCell Destination;
  std::vector<std::string> FieldAfter;
  int NoSelectionAfter;
  int FrameModeAfter; // the redraw before the search keeps the ball's frame
  FieldCell CursorAfter;
  std::vector<std::string> Calls;
};

TEST(PickCell, MissingCueEndsTheTurnWhereItIsOpened) {
  // Four of colour 2 in row 1, the ball at (3, 5) that would make five, and
  // a walled-in corner.
  const std::vector<std::string> field = {
      "2222.....", //
      ".........", //
      "....2....", //
      ".........", //
      ".........", //
      ".........", //
      ".........", //
      "........3", //
      ".......3.", //
  };
  std::vector<std::string> moved = field;
  moved[0][4] = '2';
  moved[2][4] = '.';
  const MissingCueCase cases[] = {
      // Ended inside the search, before the selection is dropped.
      {"hammer.wav", {9, 9}, field, 0, 2, {3, 5}, {"open hammer.wav"}},
      {"arrow.wav", {1, 5}, field, 0, 2, {3, 5}, {"open arrow.wav"}},
      // The ball has moved; the run it makes is neither checked nor removed,
      // and no balls follow.
      {"click.wav",
       {1, 5},
       moved,
       1,
       1,
       {1, 5},
       {"open arrow.wav", "play arrow.wav", "open click.wav"}},
  };
  for (const MissingCueCase &c : cases) {
    SCOPED_TRACE(c.Cue);
    TestForm t;
    t.SetField(field);
    t.Form.Score = 8;
    t.Player.Missing.insert(c.Cue);
    RecordingReporter reporter;
    t.PressCell(3, 5);
    const int drawsOfRandom = t.Random.Draws;

    platform::RunHandler(reporter, [&] { t.PressCell(c.Destination.Row, c.Destination.Col); });

    EXPECT_EQ(reporter.Errors.size(), 1u);
    EXPECT_EQ(t.Field(), c.FieldAfter);
    EXPECT_EQ(t.Form.NoSelection, c.NoSelectionAfter);
    EXPECT_EQ(t.Form.FrameMode, c.FrameModeAfter);
    EXPECT_EQ(t.Form.CursorRow, c.CursorAfter.Row);
    EXPECT_EQ(t.Form.CursorCol, c.CursorAfter.Col);
    EXPECT_EQ(t.Player.Calls, c.Calls);
    EXPECT_EQ(t.Form.Score, 8);
    EXPECT_EQ(t.Random.Draws, drawsOfRandom);
  }
}

// What the screen shows at the moment the ball is about to travel: the
// search sounds its cue right after the redraw that precedes it.
struct BeforeTravelCase {
  const char *Name;
  bool ByKeyboard;
  std::uint32_t AtBall, AtDestination;
};

TEST(PickCell, RedrawBeforeTheTravelShowsTheFramesOfTheSelection) {
  const FieldCell ball{3, 3}, destination{3, 6};
  const BeforeTravelCase cases[] = {
      {"selected by mouse: yellow frame stays on the ball", false, OpaquePixel(platform::clYellow),
       OpaquePixel(PictureColor(0))},
      {"cursor moved by keyboard: only the white frame at the destination", true,
       OpaquePixel(PictureColor(4)), OpaquePixel(platform::clWhite)},
  };
  for (const BeforeTravelCase &c : cases) {
    SCOPED_TRACE(c.Name);
    TestForm t;
    t.SetField({
        ".........", //
        ".........", //
        "..4......", //
        ".........", //
        ".........", //
        ".........", //
        ".........", //
        ".........", //
        ".........", //
    });
    std::optional<std::pair<std::uint32_t, std::uint32_t>> seen;
    t.Player.OnCall = [&](const std::string &call) {
      if (!seen && (call == "open arrow.wav" || call == "open hammer.wav"))
        seen = {FramePixel(t, ball), FramePixel(t, destination)};
    };
    if (c.ByKeyboard) {
      t.Form.CursorRow = ball.Row;
      t.Form.CursorCol = ball.Col;
      t.Form.FormKeyDown(platform::vk::Space);
      for (int i = 0; i < 3; ++i)
        t.Form.FormKeyDown(platform::vk::Right);
      t.Form.FormKeyDown(platform::vk::Space);
    } else {
      t.PressCell(ball.Row, ball.Col);
      t.PressCell(destination.Row, destination.Col);
    }
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->first, c.AtBall);
    EXPECT_EQ(seen->second, c.AtDestination);
    // The ball travelled all the same.
    EXPECT_EQ(t.Field()[2], ".....4...");
  }
}

} // namespace
} // namespace kelmo::testing
