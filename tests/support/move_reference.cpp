/*
 * Finds and checks ways for a ball over the board. FillWithTwelveSlots labels open cells starting
 * from the target, TraceWithoutGuards follows such labels from the ball towards the target, and
 * ShortestWay searches breadth-first without them. IsChain tells whether a list of cells is a
 * valid way. The last functions translate between cells and the form's six-digit path entries.
 * Cells are numbered as on the whole board, where the field starts at 2, 2.
 */
#include "support/move_reference.h"

#include <cstdio>
#include <cstdlib>
#include <deque>

namespace kelmo::testing {

namespace {
bool OnGrid(Cell cell) {
  return cell.Row >= 1 && cell.Row <= BoardSize && cell.Col >= 1 && cell.Col <= BoardSize;
}
bool Empty(const Grid<CellCode> &board, Cell cell) {
  return OnGrid(cell) && board[cell.Row][cell.Col] == EmptyCode;
}
int Label(const Grid<int> &distance, Cell cell) {
  return OnGrid(cell) ? distance[cell.Row][cell.Col] : 99;
}
int Number(std::string_view text) {
  return (text[0] - '0') * 10 + (text[1] - '0');
}

// A ring of twelve seeds counted by pushes and takes.
struct Ring {
  Cell Cells[12];
  int Starts[12] = {};
  long Pushes = 0, Takes = 0;
  bool Lost = false;
  void Push(Cell cell, int start) {
    // With no takes yet, a thirteenth seed overwrites the first in slot 0: it is taken in that
    // one's place and again twelve takes later.
    if (Pushes - Takes >= 12)
      Lost = true;
    Cells[Pushes % 12] = cell;
    Starts[Pushes % 12] = start;
    ++Pushes;
  }
  bool IsEmpty() const { return Pushes == Takes; }
  std::pair<Cell, int> Take() {
    auto seed = std::make_pair(Cells[Takes % 12], Starts[Takes % 12]);
    ++Takes;
    return seed;
  }
};
} // namespace

std::vector<std::string> FieldWithBalls(const std::vector<Cell> &balls) {
  std::vector<std::string> rows(9, std::string(9, '.'));
  // Board cell 2, 2 is the field's first: {3, 6} goes to rows[1][4].
  for (const Cell &ball : balls)
    rows[ball.Row - 2][ball.Col - 2] = '2';
  return rows;
}

void AimMove(TestForm &t, const std::vector<std::string> &field, Cell ball, Cell target) {
  t.SetField(field);
  t.Form.CurRow = ball.Row;
  t.Form.CurCol = ball.Col;
  t.Form.TargetRow = target.Row;
  t.Form.TargetCol = target.Col;
  t.Form.MovingCode = t.Form.Board[ball.Row][ball.Col];
}

TwelveSlotFill FillWithTwelveSlots(const Grid<CellCode> &board, Cell ball, Cell target) {
  Grid<CellCode> copy = board;
  TwelveSlotFill fill;
  for (auto &row : fill.Distance)
    row.fill(99);
  // The ball's own cell must be open for the fill to reach it and label it.
  copy[ball.Row][ball.Col] = EmptyCode;
  // No bounds check: the scans rely on a border of cells that are not empty.
  auto open = [&](int r, int c) { return copy[r][c] == EmptyCode; };

  Ring left, right;
  Cell start = target;
  int n = 0;
  for (;;) {
    int r = start.Row, c = start.Col;
    // Down to the foot of the open stretch, which is then labelled upwards. If the seed's stretch
    // has been filled since it was pushed, neither loop finds an open cell.
    while (open(r, c))
      ++r;
    --r;
    bool leftFlag = true, rightFlag = true;
    while (open(r, c)) {
      // One seed for each unbroken stretch of open neighbours; a blocked neighbour arms the flag
      // again. This cell is about to get n + 1 and the seeded column's foot gets n + 6, so the
      // foot is 5 more than the cell that seeded it: 1 leads to 6.
      if (open(r, c - 1) && leftFlag) {
        left.Push({r, c - 1}, n + 5);
        leftFlag = false;
      } else if (!open(r, c - 1)) {
        leftFlag = true;
      }
      if (open(r, c + 1) && rightFlag) {
        right.Push({r, c + 1}, n + 5);
        rightFlag = false;
      } else if (!open(r, c + 1)) {
        rightFlag = true;
      }
      copy[r][c] = ReachedCode;
      fill.Distance[r][c] = ++n;
      --r;
    }
    // Right seeds wait until no left ones remain; each seed brings its own count.
    if (!left.IsEmpty())
      std::tie(start, n) = left.Take();
    else if (!right.IsEmpty())
      std::tie(start, n) = right.Take();
    else
      break;
  }
  fill.LostSeed = left.Lost || right.Lost;
  return fill;
}

UnguardedTrace TraceWithoutGuards(const Grid<CellCode> &board, const Grid<int> &distance, Cell ball,
                                  Cell target, int appendLimit) {
  UnguardedTrace trace;
  std::vector<Cell> &raw = trace.Raw;
  raw.push_back(ball);
  Cell current = ball;
  const Cell around[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
  while (static_cast<int>(raw.size()) <= appendLimit) {
    Cell cell = current;
    int best = Label(distance, current);
    bool taken = false;
    for (Cell step : around) {
      Cell next{current.Row + step.Row, current.Col + step.Col};
      // With <=, equal labels go to the later direction, up being last.
      if (Empty(board, next) && Label(distance, next) <= best) {
        best = Label(distance, next);
        cell = next;
        taken = true;
      }
    }
    if (taken) {
      raw.push_back(cell);
    } else {
      // No empty neighbour is as low: the cell is taken for a column's foot, from which the climb
      // seeks the cell that seeded it. A foot labelled 6 looks for 1 to the left or right.
      const int seeding = Label(distance, cell) - 5;
      for (;;) {
        if (Label(distance, {cell.Row - 1, cell.Col}) == 99) {
          raw.push_back(cell);
          break;
        }
        raw.push_back(cell);
        --cell.Row;
        if (cell == target) {
          raw.push_back(cell);
          break;
        }
        bool toLeft = Label(distance, {cell.Row, cell.Col - 1}) == seeding;
        if (toLeft || Label(distance, {cell.Row, cell.Col + 1}) == seeding) {
          raw.push_back(cell);
          cell.Col += toLeft ? -1 : 1;
          raw.push_back(cell);
          break;
        }
      }
    }
    if (cell == target) {
      trace.Ended = true;
      break;
    }
    current = cell;
  }

  // Cut from each cell to its last repeat.
  std::vector<Cell> list = raw;
  // A B C B D becomes A B D: the first B stays and everything up to its last repeat goes.
  for (std::size_t i = 0; i < list.size(); ++i)
    for (std::size_t j = list.size() - 1; j > i; --j)
      if (list[j] == list[i]) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                   list.begin() + static_cast<std::ptrdiff_t>(j) + 1);
        break;
      }
  trace.Compressed = list;
  return trace;
}

std::vector<Cell> ShortestWay(const Grid<CellCode> &board, Cell ball, Cell target) {
  Grid<int> from{};
  for (auto &row : from)
    row.fill(-1);
  std::deque<Cell> queue{ball};
  // Only marks the ball as visited; the way back stops before following it.
  from[ball.Row][ball.Col] = 0;
  const Cell around[4] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
  while (!queue.empty()) {
    Cell cell = queue.front();
    queue.pop_front();
    // Cells leave the queue in order of distance, so the first arrival is a shortest way.
    if (cell == target) {
      std::vector<Cell> way{cell};
      while (!(cell == ball)) {
        Cell step = around[from[cell.Row][cell.Col]];
        cell = {cell.Row - step.Row, cell.Col - step.Col};
        way.insert(way.begin(), cell);
      }
      return way;
    }
    for (int d = 0; d < 4; ++d) {
      Cell next{cell.Row + around[d].Row, cell.Col + around[d].Col};
      if (Empty(board, next) && from[next.Row][next.Col] < 0) {
        from[next.Row][next.Col] = d;
        queue.push_back(next);
      }
    }
  }
  return {};
}

bool IsChain(const Grid<CellCode> &board, const std::vector<Cell> &cells, Cell ball, Cell target) {
  if (cells.empty() || !(cells.front() == ball) || !(cells.back() == target))
    return false;
  Grid<bool> used{};
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Cell &cell = cells[i];
    if (!OnGrid(cell) || used[cell.Row][cell.Col])
      return false;
    used[cell.Row][cell.Col] = true;
    // The first cell holds the ball itself, so it need not be empty.
    if (i == 0)
      continue;
    if (!Empty(board, cell) ||
        std::abs(cell.Row - cells[i - 1].Row) + std::abs(cell.Col - cells[i - 1].Col) != 1)
      return false;
  }
  return true;
}

std::vector<Cell> ListedCells(const FormState &state, int count) {
  std::vector<Cell> cells;
  for (int i = 1; i <= count; ++i) {
    std::string_view entry = state.PathList[i].View();
    // "060510" is label 06, row 5, column 10.
    cells.push_back({Number(entry.substr(2, 2)), Number(entry.substr(4, 2))});
  }
  return cells;
}

std::vector<std::string> ListedEntries(const FormState &state, int count) {
  std::vector<std::string> entries;
  for (int i = 1; i <= count; ++i)
    entries.push_back(state.PathList[i].Str());
  return entries;
}

std::string EntryText(int label, Cell cell) {
  char text[16];
  // Two digits each: label 104 at row 2, column 7 gives "040207".
  std::snprintf(text, sizeof text, "%02d%02d%02d", label % 100, cell.Row, cell.Col);
  return text;
}

} // namespace kelmo::testing
