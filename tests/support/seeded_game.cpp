/*
 * Plays a whole game by pressing the mouse on the form, and records the field and the score after
 * each move. PlaySeededGame reads the board as nine rows of text, picks a move from that text
 * alone, presses the ball and then the target, and reads the board again. The helpers count rows
 * and columns from 0 to 8, presses and recorded steps from 1 to 9, and the form's board holds the
 * same cells at 2 to 10.
 */
#include "support/seeded_game.h"

#include "app/form.h"
#include "platform/drawing/canvas.h"
#include "platform/services/mersenne_random.h"
#include "support/fakes.h"
#include "support/field_lines.h"

#include <algorithm>
#include <optional>
#include <queue>

namespace kelmo::testing {

namespace {

using Field = std::vector<std::string>;

// The game's form with the program's own random generator, fixed to a seed,
// and quiet fakes for everything else.
struct SeededForm {
  explicit SeededForm(std::uint64_t seed)
      : Canvas(TForm1::ClientWidth, TForm1::ClientHeight, Text), Random(seed),
        Form(FormServices{Canvas, Player, Clock, Random, Host, Stalls}) {
    Text.Blank = true;
    for (int k = 0; k < TForm1::PictureCount; ++k)
      Form.Pictures[k].Assign(1, 1, {platform::OpaquePixel(0x808080u)});
    Form.SoundOn = 1;
  }

  // Code "13" reads as '3': two characters, the first a '1', the second the colour. A code that is
  // neither this nor empty reads as '?', which the helpers below would take for a ball.
  Field Read() const {
    Field rows;
    for (int r = 2; r <= 10; ++r) {
      std::string row;
      for (int c = 2; c <= 10; ++c) {
        const CellCode &cell = Form.Board[r][c];
        row += cell == EmptyCode ? '.' : cell.Size() == 2 && cell.At(1) == '1' ? cell.At(2) : '?';
      }
      rows.push_back(row);
    }
    return rows;
  }

  // A press at the middle of field cell (row, col), 1 to 9.
  void Press(int row, int col) {
    // Field cell 1 is board cell 2, hence the + 1; half a cell more moves the press from the
    // cell's edge to its middle.
    Form.FormMouseDown(platform::MouseButton::Left, CellX(col + 1) + CellSize / 2,
                       CellY(row + 1) + CellSize / 2);
  }

  // Members are built in this order. Canvas takes Text and Form takes the others, so Form has to
  // stay last.
  BoxTextRasterizer Text;
  platform::Canvas Canvas;
  RecordingMediaPlayer Player;
  ScriptedClock Clock;
  platform::MersenneRandom Random;
  ThrowingHost Host;
  platform::NoStalls Stalls;
  TForm1 Form;
};

struct Cell {
  int Row, Col; // 0 to 8
};

// For each empty cell, the number of its area of empty cells joined by sides.
std::vector<std::vector<int>> AreasOf(const Field &field) {
  // -1 marks a ball or a cell not visited yet; areas count up from 0. Each unnumbered empty cell
  // starts a breadth-first fill that numbers its whole area before the scan goes on.
  std::vector<std::vector<int>> area(9, std::vector<int>(9, -1));
  int next = 0;
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      if (field[r][c] != '.' || area[r][c] >= 0)
        continue;
      std::queue<Cell> open;
      open.push({r, c});
      area[r][c] = next;
      while (!open.empty()) {
        Cell at = open.front();
        open.pop();
        for (Cell n : {Cell{at.Row - 1, at.Col}, Cell{at.Row + 1, at.Col}, Cell{at.Row, at.Col - 1},
                       Cell{at.Row, at.Col + 1}})
          if (n.Row >= 0 && n.Row < 9 && n.Col >= 0 && n.Col < 9 && field[n.Row][n.Col] == '.' &&
              area[n.Row][n.Col] < 0) {
            // Numbered when queued, not when taken out, so a cell with two visited neighbours is
            // not queued twice.
            area[n.Row][n.Col] = next;
            open.push(n);
          }
      }
      ++next;
    }
  return area;
}

// The ball's own cell has no area number, so the test is whether an empty cell beside the ball
// lies in the target's area. A ball with no empty neighbour reaches nothing.
bool Reaches(const Field &field, const std::vector<std::vector<int>> &area, Cell ball,
             Cell target) {
  for (Cell n : {Cell{ball.Row - 1, ball.Col}, Cell{ball.Row + 1, ball.Col},
                 Cell{ball.Row, ball.Col - 1}, Cell{ball.Row, ball.Col + 1}})
    if (n.Row >= 0 && n.Row < 9 && n.Col >= 0 && n.Col < 9 && field[n.Row][n.Col] == '.' &&
        area[n.Row][n.Col] == area[target.Row][target.Col])
      return true;
  return false;
}

// The longest line of the colour through the target if the ball stood there
// instead of on its own cell.
int LineIfMoved(Field field, Cell ball, Cell target) {
  const char colour = field[ball.Row][ball.Col];
  // The field is a copy, so the caller's board stays as it was. The ball must leave its old cell
  // first or it would count twice: with balls in columns 0, 1 and 2, moving the one from 0 to 3
  // makes a line of three, not four.
  field[ball.Row][ball.Col] = '.';
  return LongestLineThrough(field, target.Row, target.Col, colour);
}

struct Move {
  Cell Ball, Target;
};

// The first reachable move, in reading order of ball and then target, with
// the longest line (or, filling, the shortest) at the target.
std::optional<Move> ChooseMove(const Field &field, bool longest) {
  const auto area = AreasOf(field);
  std::optional<Move> best;
  int bestLine = 0;
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      if (field[r][c] == '.')
        continue;
      for (int tr = 0; tr < 9; ++tr)
        for (int tc = 0; tc < 9; ++tc) {
          if (field[tr][tc] != '.' || !Reaches(field, area, {r, c}, {tr, tc}))
            continue;
          int line = LineIfMoved(field, {r, c}, {tr, tc});
          if (!best || (longest ? line > bestLine : line < bestLine)) {
            best = Move{{r, c}, {tr, tc}};
            bestLine = line;
          }
        }
    }
  return best;
}

// A ball and an empty cell it cannot reach, if the board has one.
std::optional<Move> UnreachableMove(const Field &field) {
  const auto area = AreasOf(field);
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      if (field[r][c] == '.')
        continue;
      for (int tr = 0; tr < 9; ++tr)
        for (int tc = 0; tc < 9; ++tc)
          if (field[tr][tc] == '.' && !Reaches(field, area, {r, c}, {tr, tc}))
            return Move{{r, c}, {tr, tc}};
    }
  return std::nullopt;
}

} // namespace

bool ClearedByMove(const std::vector<std::string> &before, const std::vector<std::string> &after) {
  // A ball that is new or has changed colour rules the move out, so the moved ball must be gone
  // from its target too. With 12 balls before, exactly 7 must remain; a run of six leaves 6 and
  // does not count.
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c)
      if (after[r][c] != '.' && after[r][c] != before[r][c])
        return false;
  return SeededBalls(after) == SeededBalls(before) - 5;
}

int SeededBalls(const std::vector<std::string> &field) {
  int count = 0;
  for (const std::string &row : field)
    count +=
        static_cast<int>(std::count_if(row.begin(), row.end(), [](char c) { return c != '.'; }));
  return count;
}

SeededGame PlaySeededGame(std::uint64_t seed, int maxSteps) {
  SeededForm game(seed);
  // As the program starts: a new game, then the speed measurement.
  game.Form.NoSelection = 1;
  game.Form.FrameMode = 1;
  game.Form.NewGame();
  SeededGame result;
  result.FirstField = game.Read();

  // These flags set the phase. Until cleared is true the player builds the longest lines; then it
  // looks for one move to be refused; from then on it takes the shortest lines.
  bool cleared = false, refused = false;
  for (int step = 0; step < maxSteps && game.Form.GameOver == 0; ++step) {
    const Field before = game.Read();
    const int scoreBefore = game.Form.Score;
    std::optional<Move> move;
    bool tryRefused = cleared && !refused;
    if (tryRefused)
      move = UnreachableMove(before);
    // With no unreachable pair on this board the player makes a filling move instead. Resetting
    // tryRefused leaves refused false, so the next step looks again.
    if (!move) {
      tryRefused = false;
      move = ChooseMove(before, !cleared);
    }
    // No ball can reach an empty cell, so the record ends here even if the game is not over.
    if (!move)
      break;
    game.Press(move->Ball.Row + 1, move->Ball.Col + 1);
    game.Press(move->Target.Row + 1, move->Target.Col + 1);

    SeededStep done;
    done.FromRow = move->Ball.Row + 1;
    done.FromCol = move->Ball.Col + 1;
    done.ToRow = move->Target.Row + 1;
    done.ToCol = move->Target.Col + 1;
    done.Field = game.Read();
    done.Score = game.Form.Score;
    done.GameOver = game.Form.GameOver == 1;
    // Judged by the board itself, not by what the player intended: an unchanged field means the
    // move was refused.
    done.What = done.Field == before ? SeededStep::Kind::Refused : SeededStep::Kind::Moved;
    if (tryRefused)
      refused = true;
    // The lost balls and a higher score must both show before the player stops building lines.
    if (done.What == SeededStep::Kind::Moved && ClearedByMove(before, done.Field) &&
        done.Score > scoreBefore)
      cleared = true;
    result.Steps.push_back(done);
  }
  return result;
}

} // namespace kelmo::testing
