/*
 * Compares PlanMove with reference routines on 3000 generated boards, half of them random and half
 * small changes to known awkward ones. CheckMove prepares each board on one shared form, plans the
 * move, then checks labels, reachability, the listed path and the choice of fallback. The Seen
 * counters add up over the run, so the test can demand at the end that these outcomes really
 * occurred.
 */
#include "move/move_phases.h"
#include "support/move_boards.h"
#include "support/move_reference.h"
#include "support/test_form.h"

#include <gtest/gtest.h>

#include <random>

namespace kelmo::testing {
namespace {

// Playable cells have board coordinates 2 to 10, because the border takes 1 and 11.
Cell AnyCell(std::mt19937 &random) {
  return {2 + static_cast<int>(random() % 9), 2 + static_cast<int>(random() % 9)};
}

// A field of any density from empty to nearly full.
MoveBoard RandomBoard(std::mt19937 &random) {
  MoveBoard board{std::vector<std::string>(9, std::string(9, '.')), AnyCell(random), {}};
  const unsigned density = random() % 70;
  for (auto &row : board.Field)
    for (char &cell : row)
      if (random() % 100 < density)
        cell = static_cast<char>('2' + random() % 6);
  do
    board.Target = AnyCell(random);
  while (board.Target == board.Ball);
  return board;
}

// A few cells changed on a board where the walk goes wrong or the old seed
// rings overflowed: such boards are rare among random ones, and their
// neighbours go either way.
MoveBoard NearTrickyBoard(std::mt19937 &random) {
  const auto &wrongs = TracesGoneWrong();
  const unsigned pick = random() % (wrongs.size() + 1);
  const MoveBoard &tricky = pick < wrongs.size() ? wrongs[pick].Board : SeedOverflowBoard();
  MoveBoard board = tricky;
  // One to four flips; the same cell may come up twice and flip back, so fewer cells can end up
  // changed.
  for (unsigned flips = 1 + random() % 4; flips > 0; --flips) {
    Cell cell = AnyCell(random);
    char &code = board.Field[cell.Row - 2][cell.Col - 2];
    code = code == '.' ? '2' : '.';
  }
  if (random() % 4 == 0)
    board.Target = AnyCell(random);
  if (board.Target == board.Ball)
    board.Target = tricky.Target;
  return board;
}

bool SameLabels(const Grid<int> &a, const Grid<int> &b) {
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c)
      if (a[r][c] != b[r][c])
        return false;
  return true;
}

struct Seen {
  int Refused = 0, Kept = 0, FellBack = 0, SeedsLostBefore = 0;
};

void CheckMove(TestForm &t, const MoveBoard &board, Seen &seen) {
  std::vector<std::string> field = board.Field;
  // The generators ignore what stands on these two cells, so the start is given a ball and the
  // target is emptied here.
  field[board.Ball.Row - 2][board.Ball.Col - 2] = '3';
  field[board.Target.Row - 2][board.Target.Col - 2] = '.';
  AimMove(t, field, board.Ball, board.Target);
  const FormState &s = t.Form;

  PlanMove(t.Form);

  // Every seed a search pushes fits: the rings never come round.
  EXPECT_EQ(s.LeftSeeds.WriteWraps, 0);
  EXPECT_EQ(s.RightSeeds.WriteWraps, 0);

  // Where the old twelve-slot rings kept every seed, the labels are theirs.
  TwelveSlotFill old = FillWithTwelveSlots(s.Board, board.Ball, board.Target);
  // A lost seed may change the old labels, so those boards are counted rather than compared.
  if (old.LostSeed)
    ++seen.SeedsLostBefore;
  else
    EXPECT_TRUE(SameLabels(old.Distance, s.Distance));

  const std::vector<Cell> shortest = ShortestWay(s.Board, board.Ball, board.Target);
  ASSERT_EQ(s.PathFound, shortest.empty() ? 0 : 1);
  if (s.PathFound == 0) {
    ++seen.Refused;
    return;
  }

  ASSERT_LE(s.PathCount, PathListSize);
  const std::vector<Cell> listed = ListedCells(s, s.PathCount);
  EXPECT_TRUE(IsChain(s.Board, listed, board.Ball, board.Target));
  // PathList counts from 1, so listed[0] is compared with PathList[1].
  for (std::size_t i = 0; i < listed.size(); ++i)
    EXPECT_EQ(s.PathList[i + 1].View(),
              EntryText(s.Distance[listed[i].Row][listed[i].Col], listed[i]));

  UnguardedTrace walk = TraceWithoutGuards(s.Board, s.Distance, board.Ball, board.Target, 1000);
  // The walk fails if it does not end, has more raw entries than the list holds, or does not link
  // ball to target; any one of these must bring the fallback.
  const bool walkFails = !walk.Ended || walk.Raw.size() > PathListSize ||
                         !IsChain(s.Board, walk.Compressed, board.Ball, board.Target);
  ASSERT_EQ(s.PathFallback, walkFails ? 1 : 0);
  if (walkFails) {
    ++seen.FellBack;
    EXPECT_EQ(listed.size(), shortest.size());
  } else {
    ++seen.Kept;
    EXPECT_EQ(s.PathLen, static_cast<int>(walk.Raw.size()));
    EXPECT_EQ(listed, walk.Compressed);
  }
}

TEST(MoveProperties, SearchTraceAndFallbackAgreeWithReferenceOnManyBoards) {
  // The fixed seed gives the same boards on every run, so a failing index can be repeated.
  std::mt19937 random(20240611);
  TestForm t;
  Seen seen;
  for (int i = 0; i < 3000; ++i) {
    MoveBoard board = i % 2 ? RandomBoard(random) : NearTrickyBoard(random);
    SCOPED_TRACE(i);
    CheckMove(t, board, seen);
    // A fatal assertion only leaves CheckMove, so the loop has to stop itself.
    if (::testing::Test::HasFatalFailure())
      return;
  }
  // The boards must have led down every road.
  EXPECT_GT(seen.Refused, 0);
  EXPECT_GT(seen.Kept, 0);
  EXPECT_GT(seen.FellBack, 0);
  EXPECT_GT(seen.SeedsLostBefore, 0);
}

} // namespace
} // namespace kelmo::testing
