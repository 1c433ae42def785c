#include "support/field_lines.h"
#include "support/test_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <queue>
#include <random>

namespace kelmo::testing {
namespace {

using Field = std::vector<std::string>; // nine rows of nine, as TestForm shows them

struct Cell {
  int Row, Col; // 0 to 8
  friend bool operator==(const Cell &, const Cell &) = default;
};

// The empty cells of the field grouped into areas joined by shared sides:
// a ball can reach exactly the areas it touches.
struct Areas {
  explicit Areas(const Field &field) {
    for (int r = 0; r < 9; ++r)
      for (int c = 0; c < 9; ++c) {
        if (field[r][c] != '.' || Of[r][c] >= 0)
          continue;
        Cells.emplace_back();
        std::queue<Cell> open;
        open.push({r, c});
        Of[r][c] = static_cast<int>(Cells.size()) - 1;
        while (!open.empty()) {
          Cell at = open.front();
          open.pop();
          Cells.back().push_back(at);
          for (Cell n : Neighbours(at))
            if (field[n.Row][n.Col] == '.' && Of[n.Row][n.Col] < 0) {
              Of[n.Row][n.Col] = Of[r][c];
              open.push(n);
            }
        }
      }
  }

  static std::vector<Cell> Neighbours(Cell at) {
    std::vector<Cell> result;
    for (Cell n : {Cell{at.Row - 1, at.Col}, Cell{at.Row + 1, at.Col}, Cell{at.Row, at.Col - 1},
                   Cell{at.Row, at.Col + 1}})
      if (n.Row >= 0 && n.Row <= 8 && n.Col >= 0 && n.Col <= 8)
        result.push_back(n);
    return result;
  }

  std::vector<Cell> ReachableFrom(Cell ball) const {
    std::vector<int> touched;
    std::vector<Cell> result;
    for (Cell n : Neighbours(ball)) {
      int area = Of[n.Row][n.Col];
      if (area < 0 || std::find(touched.begin(), touched.end(), area) != touched.end())
        continue;
      touched.push_back(area);
      result.insert(result.end(), Cells[area].begin(), Cells[area].end());
    }
    return result;
  }

  std::array<std::array<int, 9>, 9> Of = [] {
    std::array<std::array<int, 9>, 9> none;
    for (auto &row : none)
      row.fill(-1);
    return none;
  }();
  std::vector<std::vector<Cell>> Cells;
};

struct Move {
  Cell Ball, Target;
};

// A player who mostly builds lines, so that runs come from moves as well as
// from new balls, and otherwise moves at random. Only ever picks a cell the
// ball can reach. Nothing to move leaves no move.
std::optional<Move> ChooseMove(const Field &field, std::mt19937 &random) {
  std::vector<Move> moves;
  int bestLine = 0;
  std::vector<Move> best;
  const Areas areas(field);
  std::array<std::array<std::array<int, 8>, 9>, 9> lines{}; // by cell and colour; 0 not yet known
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      if (field[r][c] == '.')
        continue;
      const char colour = field[r][c];
      for (Cell target : areas.ReachableFrom({r, c})) {
        moves.push_back({{r, c}, target});
        int &line = lines[target.Row][target.Col][colour - '0'];
        if (line == 0)
          line = LongestLineThrough(field, target.Row, target.Col, colour);
        if (line > bestLine)
          best.clear(), bestLine = line;
        if (line == bestLine)
          best.push_back({{r, c}, target});
      }
    }
  if (moves.empty())
    return std::nullopt;
  const std::vector<Move> &from = random() % 3 != 0 ? best : moves;
  return from[random() % from.size()];
}

// The game as the test itself understands it: the board with the runs
// removed by its own count, and the points those runs are worth.
struct Model {
  Field Board = Field(9, std::string(9, '.'));
  int Score = 0;
  int Checks = 0;           // run checks seen in the current turn
  bool MoveRemoved = false; // the moved ball's check removed a run
  std::optional<Cell> MoveCentre;

  // Removes every stretch of five or more of the centre's colour through the
  // centre, in each of the four directions on its own.
  bool CheckRunsThrough(Cell centre) {
    const char colour = Board[centre.Row][centre.Col];
    const int directions[4][2] = {{0, 1}, {1, 0}, {1, 1}, {-1, 1}};
    std::vector<Cell> removed;
    for (const auto &d : directions) {
      std::vector<Cell> stretch = {centre};
      for (int sense : {1, -1})
        for (int k = 1;; ++k) {
          Cell at{centre.Row + sense * k * d[0], centre.Col + sense * k * d[1]};
          if (at.Row < 0 || at.Row > 8 || at.Col < 0 || at.Col > 8 ||
              Board[at.Row][at.Col] != colour)
            break;
          stretch.push_back(at);
        }
      if (stretch.size() >= 5) {
        Score += 2 * static_cast<int>(stretch.size());
        removed.insert(removed.end(), stretch.begin(), stretch.end());
      }
    }
    for (Cell at : removed)
      Board[at.Row][at.Col] = '.';
    return !removed.empty();
  }

  // Called as a run check starts: the board then holds exactly one ball the
  // model has not placed yet (a spawned one), or none (the moved ball, which
  // the model placed already).
  void OnRunCheck(const Field &actual) {
    ++Checks;
    std::vector<Cell> differ;
    for (int r = 0; r < 9; ++r)
      for (int c = 0; c < 9; ++c)
        if (actual[r][c] != Board[r][c])
          differ.push_back({r, c});
    if (MoveCentre) {
      EXPECT_TRUE(differ.empty()) << "the moved ball's check sees the board after the move";
      MoveRemoved = CheckRunsThrough(*MoveCentre);
      MoveCentre.reset();
      return;
    }
    ASSERT_EQ(differ.size(), 1u) << "one new ball before each spawn check";
    const Cell centre = differ[0];
    EXPECT_EQ(Board[centre.Row][centre.Col], '.');
    Board[centre.Row][centre.Col] = actual[centre.Row][centre.Col];
    CheckRunsThrough(centre);
  }
};

bool Full(const Field &field) {
  for (const std::string &row : field)
    if (row.find('.') != std::string::npos)
      return false;
  return true;
}

void ExpectCellCodes(const TForm1 &form) {
  for (int r = 1; r <= 11; ++r)
    for (int c = 1; c <= 11; ++c) {
      const CellCode &cell = form.Board[r][c];
      if (r == 1 || r == 11 || c == 1 || c == 11)
        ASSERT_EQ(cell.View(), "09") << r << "," << c;
      else
        ASSERT_TRUE(cell == "10" || (cell.Size() == 2 && cell.At(1) == '1' && cell.At(2) >= '2' &&
                                     cell.At(2) <= '7'))
            << r << "," << c << " holds " << cell.Str();
    }
}

// Whole games through the mouse, from the first five balls to a full board:
// after every turn the board, the score and the end of the game must agree
// with the test's own account of the turn.
TEST(LongGame, ManyGamesByMouseUntilTheBoardIsFull) {
  constexpr int Games = 20;
  constexpr int TurnLimit = 500;

  TestForm t;
  t.ClearBoard();
  t.DrawCheaply();
  std::mt19937 player(20240611);
  Model model;
  t.Player.OnCall = [&](const std::string &call) {
    if (call == "open click.wav")
      model.OnRunCheck(t.Field());
  };

  int gamesOver = 0;
  int turnsWithRuns = 0;
  for (int game = 0; game < Games; ++game) {
    SCOPED_TRACE(::testing::Message() << "game " << game);
    // Alternately by key and by button.
    model = Model{};
    if (game % 2 == 0)
      t.Form.FormKeyDown(platform::vk::F2);
    else
      t.Form.FormMouseDown(platform::MouseButton::Left, 640, 255);
    ASSERT_EQ(t.Field(), model.Board);
    ASSERT_EQ(t.Form.Score, model.Score);
    ASSERT_EQ(t.Form.GameOver, 0);
    ASSERT_EQ(model.Checks, 5);

    for (int turn = 0; t.Form.GameOver == 0; ++turn) {
      ASSERT_LT(turn, TurnLimit) << "the game does not end";
      const Field before = t.Field();

      const std::optional<Move> move = ChooseMove(before, player);
      if (!move)
        break; // every ball was removed: nothing left to play with
      const auto [ball, target] = *move;
      const std::size_t cuesBefore = t.Player.Calls.size();

      model.Checks = 0;
      model.MoveRemoved = false;
      model.Board[target.Row][target.Col] = model.Board[ball.Row][ball.Col];
      model.Board[ball.Row][ball.Col] = '.';
      model.MoveCentre = target;

      t.PressCell(ball.Row + 1, ball.Col + 1);
      ASSERT_EQ(t.Form.NoSelection, 0);
      t.PressCell(target.Row + 1, target.Col + 1);

      SCOPED_TRACE(::testing::Message()
                   << "turn " << turn << ": (" << ball.Row + 1 << ", " << ball.Col + 1 << ") to ("
                   << target.Row + 1 << ", " << target.Col + 1 << ")");
      ASSERT_EQ(t.Form.PathFound, 1) << "a reachable cell was refused";
      ASSERT_FALSE(model.MoveCentre) << "no run check after the move";
      ExpectCellCodes(t.Form);
      ASSERT_EQ(t.Field(), model.Board);
      ASSERT_EQ(t.Form.Score, model.Score);
      ASSERT_EQ(t.Form.Score % 2, 0);
      ASSERT_EQ(t.Form.GameOver, Full(model.Board) ? 1 : 0);
      ASSERT_EQ(t.Form.NoSelection, 1);
      ASSERT_EQ(t.Form.CursorRow, target.Row + 1);
      ASSERT_EQ(t.Form.CursorCol, target.Col + 1);

      // A move that removes a run brings no balls; any other brings three,
      // unless the board fills first.
      const int spawned = model.Checks - 1;
      if (model.MoveRemoved) {
        ++turnsWithRuns;
        ASSERT_EQ(spawned, 0);
      } else if (t.Form.GameOver == 0) {
        ASSERT_EQ(spawned, 3);
      } else {
        ASSERT_TRUE(spawned >= 1 && spawned <= 3) << spawned;
      }

      const std::vector<std::string> cues(t.Player.Calls.begin() + cuesBefore,
                                          t.Player.Calls.end());
      ASSERT_GE(cues.size(), 2u);
      EXPECT_EQ(cues[0], "open arrow.wav");
      EXPECT_EQ(cues[1], "play arrow.wav");
      const bool reminded = std::find(cues.begin(), cues.end(), "open reminder.wav") != cues.end();
      EXPECT_EQ(reminded, t.Form.GameOver == 1);
    }
    gamesOver += t.Form.GameOver;
  }
  // The account above must have been put to work.
  EXPECT_GE(gamesOver, Games - 1);
  EXPECT_GT(turnsWithRuns, 0);
}

} // namespace
} // namespace kelmo::testing
