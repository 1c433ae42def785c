#include "support/test_form.h"

#include <gtest/gtest.h>

#include <utility>

namespace kelmo::testing {
namespace {

using Field = std::vector<std::string>;
using Cell = std::pair<int, int>; // board indices

// Runs CheckRuns on the ball at field cell (row, col), 0 to 8, as a move
// that has just ended there would.
void CheckAt(TestForm &t, int row, int col) {
  t.Form.CurRow = row + 2;
  t.Form.CurCol = col + 2;
  t.Form.ColorText = std::string(1, t.Form.Board[row + 2][col + 2].At(2));
  t.Form.SpawnAfterMove = 1;
  t.Form.CheckRuns();
}

// Where all four directions hold a run of five through the centre (4, 4).
const Field Star = {
    ".........", //
    ".........", //
    "..5.5.5..", //
    "...555...", //
    "..55555..", //
    "...555...", //
    "..5.5.5..", //
    ".........", //
    ".........", //
};

TEST(CheckRuns, RemovesAndScoresRunsOfFiveOrMoreThroughTheCentre) {
  const Field cleared(9, ".........");
  struct Case {
    const char *Name;
    Field Before;
    int Row, Col; // the centre, field cell 0 to 8
    Field After;  // empty when nothing is removed
    int Points, Removals, Reseeds;
  };
  // clang-format off
  const Case cases[] = {
      {"four in a row", {"", "", "", "", "..3333..."}, 4, 5, {}, 0, 0, 0},
      {"five in a row", {"", "", "", "", "..33333.."}, 4, 4, cleared, 10, 5, 0},
      {"nine in a row", {"", "", "", "", "333333333"}, 4, 0, cleared, 18, 9, 0},
      {"broken by empty cells", {"", "", "", "", "33.333.33"}, 4, 4, {}, 0, 0, 0},
      {"broken by another colour", {"", "", "", "", "333343333"}, 4, 5, {}, 0, 0, 0},
      {"up to another colour and the border", {"", "", "", "", "333433333"}, 4, 8,
       {"", "", "", "", "3334....."}, 10, 5, 0},
      {"seven in a column", {"", "..4", "..4", "..4", "..4", "..4", "..4", "..4"}, 1, 2,
       cleared, 14, 7, 0},
      {"column reaching the bottom", {"", "", "", "", "....6", "....6", "....6", "....6", "....6"},
       8, 4, cleared, 10, 5, 0},
      {"diagonal down to the right", {"2", ".2", "..2", "...2", "....2"}, 2, 2,
       cleared, 10, 5, 1},
      {"diagonal up to the right", {"", "", "", "", "....7", "...7", "..7", ".7", "7"}, 6, 2,
       cleared, 10, 5, 0},
      {"row and column crossing", {"", "", "....3", "....3", "..33333", "....3", "....3"}, 4, 4,
       cleared, 20, 10, 0},
      {"all four directions", Star, 4, 4, cleared, 40, 20, 1},
      {"balls of another colour around the centre", {"", "", "", "", "444434444"}, 4, 4,
       {}, 0, 0, 0},
  };
  // clang-format on
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    TestForm t;
    t.SetField(c.Before);
    const Field before = t.Field();
    t.Form.Score = 7;
    CountingHeartbeat beats;
    t.Canvas.SetHeartbeat(&beats);
    CheckAt(t, c.Row, c.Col);

    TestForm expected;
    expected.SetField(c.After.empty() ? before : c.After);
    EXPECT_EQ(t.Field(), expected.Field());
    EXPECT_EQ(t.Form.Score, 7 + c.Points);
    EXPECT_EQ(t.Form.SpawnAfterMove, c.Removals > 0 ? 0 : 1);
    EXPECT_EQ(t.Form.RunFlag, 0);
    EXPECT_EQ(t.Player.Named("open"), std::vector<std::string>{"click.wav"});
    EXPECT_EQ(t.Player.Named("play"), std::vector<std::string>(c.Removals, "click.wav"));
    EXPECT_EQ(beats.Beats, 15 * c.Removals); // nothing but the pauses draws
    EXPECT_EQ(t.Random.Reseeds, c.Reseeds);
  }
}

TEST(CheckRuns, RemovesBallByBallWithAClickBeforeEachBallsPauses) {
  // Row, column, down-right, up-right; each from the centre, then the first
  // sense near to far, then the second sense near to far.
  const std::vector<Cell> order = {
      {6, 6}, {6, 7}, {6, 8}, {6, 5}, {6, 4}, // row: right, then left
      {6, 6}, {7, 6}, {8, 6}, {5, 6}, {4, 6}, // column: down, then up
      {6, 6}, {7, 7}, {8, 8}, {5, 5}, {4, 4}, // down and right, then up and left
      {6, 6}, {5, 7}, {4, 8}, {7, 5}, {8, 4}, // up and right, then down and left
  };
  TestForm t;
  t.SetField(Star);
  struct Seen {
    std::vector<std::string> Field;
    std::size_t Clicks;
    int Reseeds;
  };
  std::vector<Seen> atPause;
  std::vector<std::vector<std::string>> atClick;
  t.Player.OnPlay = [&] { atClick.push_back(t.Field()); };
  CountingHeartbeat beats;
  beats.OnBeat = [&] {
    atPause.push_back({t.Field(), t.Player.Named("play").size(), t.Random.Reseeds});
  };
  t.Canvas.SetHeartbeat(&beats);
  CheckAt(t, 4, 4);

  // The field as it must be once the first `balls` of the order are gone.
  auto expectRemoved = [&](const std::vector<std::string> &field, std::size_t balls) {
    for (std::size_t i = 0; i < order.size(); ++i) {
      auto [r, c] = order[i];
      bool removed = false;
      for (std::size_t j = 0; j < balls; ++j)
        removed = removed || order[j] == order[i];
      EXPECT_EQ(field[r - 2][c - 2], removed ? '.' : '5') << r << "," << c;
    }
  };

  ASSERT_EQ(atClick.size(), order.size());
  for (std::size_t ball = 0; ball < order.size(); ++ball) {
    SCOPED_TRACE(::testing::Message() << "click of ball " << ball);
    expectRemoved(atClick[ball], ball + 1); // its cell already emptied
  }
  ASSERT_EQ(atPause.size(), 15 * order.size());
  for (std::size_t pause = 0; pause < atPause.size(); ++pause) {
    const std::size_t ball = pause / 15; // the ball whose pauses these are
    const Seen &seen = atPause[pause];
    SCOPED_TRACE(::testing::Message() << "pause " << pause << " of ball " << ball);
    EXPECT_EQ(seen.Clicks, ball + 1);
    // The reseed follows the last ball of the down-right diagonal.
    EXPECT_EQ(seen.Reseeds, ball < 15 ? 0 : 1);
    expectRemoved(seen.Field, ball + 1);
  }
}

TEST(CheckRuns, WithSoundOffStillPausesFifteenTimesPerBall) {
  TestForm t;
  t.SetField({"", "", "", "", "..33333.."});
  t.Form.SoundOn = 0;
  t.Form.DelayFactor = 1901; // three drawings per pause
  CountingHeartbeat beats;
  t.Canvas.SetHeartbeat(&beats);
  CheckAt(t, 4, 6);
  EXPECT_EQ(t.Player.Calls, std::vector<std::string>{"open click.wav"});
  EXPECT_EQ(beats.Beats, 5 * 15 * 3);
  EXPECT_EQ(t.Form.Score, 10);
}

TEST(CheckRuns, MissingClickEndsTheCheckBeforeAnyRemoval) {
  TestForm t;
  t.SetField({"", "", "", "", "..33333.."});
  t.Player.Missing = {"click.wav"};
  EXPECT_THROW(CheckAt(t, 4, 4), platform::PlatformError);
  EXPECT_EQ(t.Field()[4], "..33333..");
  EXPECT_EQ(t.Form.Score, 0);
  EXPECT_EQ(t.Form.SpawnAfterMove, 1);
}

} // namespace
} // namespace kelmo::testing
