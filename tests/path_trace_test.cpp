/*
 * Checks how a labelled board becomes the list of cells the ball travels. PlanMove fills the
 * labels and leaves the finished list in PathList, whose entries start at index 1; where the walk
 * along the labels fails, a shortest way takes its place and PathFallback is set. PathLen counts
 * the entries as appended and PathCount those left after compression. RecordStep and CompressPath
 * are also run by themselves on hand-filled forms.
 */
#include "move/move_phases.h"
#include "support/move_boards.h"
#include "support/move_reference.h"
#include "support/test_form.h"

#include <gtest/gtest.h>

namespace kelmo::testing {
namespace {

std::vector<std::string> Entries(const std::vector<std::pair<int, Cell>> &labelledCells) {
  std::vector<std::string> entries;
  for (const auto &[label, cell] : labelledCells)
    entries.push_back(EntryText(label, cell));
  return entries;
}

// The walk follows row 2 first because a step sideways lowers the label by 5 and a step down by
// only 1. It reads 49 at (2, 2), 44 at (2, 3) and so on to 9 at (2, 10), then 8 to 1 down column
// 10: 9 + 8 = 17 entries.
std::vector<std::string> StraightRun() {
  std::vector<std::pair<int, Cell>> cells;
  for (int c = 2; c <= 10; ++c)
    cells.push_back({5 * (10 - c) + 9, {2, c}});
  for (int r = 3; r <= 10; ++r)
    cells.push_back({11 - r, {r, 10}});
  return Entries(cells);
}

struct TraceCase {
  const char *Name;
  std::vector<Cell> Balls;
  Cell Ball, Target;
  // Counted before compression, so it exceeds the size of List where the walk came back on itself:
  // 15 against 9 in the case that climbs.
  int Appended; // PathLen
  std::vector<std::string> List;
};

TEST(PathTrace, ListsTheTracedPathCompressed) {
  // In the tie, (2, 5) and (2, 7) both carry 14 and the walk takes (2, 5). The last case lists 11
  // cells where 9 would do, since the walk runs down to label 1 at (10, 10) before climbing to the
  // destination; it still arrives, so no fallback is expected.
  const TraceCase cases[] = {
      {"straight run", {{2, 2}}, {2, 2}, {10, 10}, 17, StraightRun()},
      {"tie takes the later neighbour",
       {{2, 6}, {3, 6}},
       {2, 6},
       {10, 6},
       11,
       Entries({{19, {2, 6}},
                {14, {2, 5}},
                {13, {3, 5}},
                {12, {4, 5}},
                {7, {4, 6}},
                {6, {5, 6}},
                {5, {6, 6}},
                {4, {7, 6}},
                {3, {8, 6}},
                {2, {9, 6}},
                {1, {10, 6}}})},
      {"climbs",
       {{6, 10}, {8, 10}},
       {8, 10},
       {2, 10},
       15,
       {"130810", "080809", "090709", "100609", "110509", "010510", "020410", "030310", "040210"}},
      {"longer than the shortest",
       {{9, 3}, {9, 7}},
       {9, 3},
       {8, 10},
       12, // the climb from (10, 10) lists it a second time
       Entries({{37, {9, 3}},
                {32, {9, 4}},
                {27, {9, 5}},
                {22, {9, 6}},
                {21, {10, 6}},
                {16, {10, 7}},
                {11, {10, 8}},
                {6, {10, 9}},
                {1, {10, 10}},
                {2, {9, 10}},
                {3, {8, 10}}})},
  };
  for (const auto &test : cases) {
    SCOPED_TRACE(test.Name);
    TestForm t;
    AimMove(t, FieldWithBalls(test.Balls), test.Ball, test.Target);
    PlanMove(t.Form);
    ASSERT_EQ(t.Form.PathFound, 1);
    EXPECT_EQ(t.Form.PathLen, test.Appended);
    EXPECT_EQ(ListedEntries(t.Form, t.Form.PathCount), test.List);
    EXPECT_EQ(t.Form.PathFallback, 0);
  }
}

TEST(PathTrace, FallsBackToAShortestWayWhereTheWalkGoesWrong) {
  for (const auto &wrong : TracesGoneWrong()) {
    SCOPED_TRACE(wrong.Name);
    const MoveBoard &board = wrong.Board;
    TestForm t;
    AimMove(t, board.Field, board.Ball, board.Target);
    PlanMove(t.Form);
    ASSERT_EQ(t.Form.PathFound, 1);

    // The board shows the fault it is named for.
    UnguardedTrace walk =
        TraceWithoutGuards(t.Form.Board, t.Form.Distance, board.Ball, board.Target, 1000);
    // A walk of exactly PathListSize entries still counts as fitting.
    const bool tooLong = walk.Raw.size() > PathListSize;
    switch (wrong.Wrong) {
    case TraceGoneWrong::Loops:
      EXPECT_FALSE(walk.Ended);
      break;
    case TraceGoneWrong::TooLong:
      EXPECT_TRUE(walk.Ended && tooLong);
      break;
    case TraceGoneWrong::NotAChain:
      EXPECT_TRUE(walk.Ended && !tooLong);
      EXPECT_FALSE(IsChain(t.Form.Board, walk.Compressed, board.Ball, board.Target));
      break;
    }

    EXPECT_EQ(t.Form.PathFallback, 1);
    const auto cells = ListedCells(t.Form, t.Form.PathCount);
    EXPECT_TRUE(IsChain(t.Form.Board, cells, board.Ball, board.Target));
    EXPECT_EQ(cells.size(), ShortestWay(t.Form.Board, board.Ball, board.Target).size());
    // A shortest way never returns to a cell, so there is nothing to compress and both counts
    // agree.
    EXPECT_EQ(t.Form.PathLen, t.Form.PathCount);
    for (std::size_t i = 0; i < cells.size(); ++i)
      EXPECT_EQ(t.Form.PathList[i + 1].View(),
                EntryText(t.Form.Distance[cells[i].Row][cells[i].Col], cells[i]));
  }
}

TEST(PathTrace, RecordStepWritesLabelRowAndColumnAsTwoDigitsEach) {
  struct Case {
    int Label, Row, Col;
    const char *Entry;
  };
  // Only the last two digits of a label are kept, so 105 becomes 05, and single digits get a
  // leading zero.
  const Case cases[] = {
      {105, 9, 10, "050910"}, {13, 8, 10, "130810"}, {7, 2, 3, "070203"}, {99, 11, 1, "991101"}};
  for (const auto &test : cases) {
    TestForm t;
    t.Form.PathList[2] = "keep";
    t.Form.PathList[4] = "keep";
    t.Form.Distance[test.Row][test.Col] = test.Label;
    t.Form.TraceRow = test.Row;
    t.Form.TraceCol = test.Col;
    // RecordStep writes at index PathLen, so slot 3 is filled and slots 2 and 4 must stay as they
    // were.
    t.Form.PathLen = 3;
    t.Form.RecordStep();
    EXPECT_EQ(t.Form.PathList[3].View(), test.Entry);
    EXPECT_EQ(t.Form.PathList[2].View(), "keep");
    EXPECT_EQ(t.Form.PathList[4].View(), "keep");
  }
}

// Cuts are made from the front, and a cut swallows any repeats inside it. In a b c b a c d the two
// a's are joined first, which drops both b's and the first c, leaving a c d.
TEST(PathTrace, CompressionCutsFromEachCellToItsLastRepeat) {
  struct Case {
    const char *Name;
    std::vector<std::string> Raw, Compressed;
  };
  // Cells by letter; an entry is the same text wherever its cell recurs.
  const Case cases[] = {
      {"no repeats", {"a", "b", "c"}, {"a", "b", "c"}},
      {"a cell twice in a row", {"a", "b", "b", "c"}, {"a", "b", "c"}},
      {"back through the ball's cell", {"a", "b", "c", "a", "d"}, {"a", "d"}},
      {"up to the last of three", {"a", "b", "c", "b", "d", "b", "e"}, {"a", "b", "e"}},
      {"the earlier cut wins", {"a", "b", "c", "b", "a", "c", "d"}, {"a", "c", "d"}},
  };
  for (const auto &test : cases) {
    SCOPED_TRACE(test.Name);
    TestForm t;
    for (std::size_t i = 0; i < test.Raw.size(); ++i)
      t.Form.PathList[i + 1] = "0000" + test.Raw[i];
    t.Form.PathLen = static_cast<int>(test.Raw.size());
    int count = CompressPath(t.Form);
    std::vector<std::string> kept;
    for (int i = 1; i <= count; ++i)
      kept.push_back(t.Form.PathList[i].Str().substr(4));
    EXPECT_EQ(kept, test.Compressed);
    // The new count is only returned; PathLen keeps the raw one.
    EXPECT_EQ(t.Form.PathLen, static_cast<int>(test.Raw.size()));
  }
}

} // namespace
} // namespace kelmo::testing
