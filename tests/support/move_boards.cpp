#include "support/move_boards.h"

namespace kelmo::testing {

const MoveBoard &SeedOverflowBoard() {
  static const MoveBoard board{FieldWithBalls({{2, 4},
                                               {3, 3},
                                               {3, 6},
                                               {3, 9},
                                               {4, 4},
                                               {4, 7},
                                               {5, 3},
                                               {5, 6},
                                               {5, 9},
                                               {6, 4},
                                               {7, 3},
                                               {7, 7},
                                               {7, 9},
                                               {8, 4},
                                               {9, 3},
                                               {9, 6},
                                               {9, 8},
                                               {4, 6}}),
                               {4, 6},
                               {6, 7}};
  return board;
}

const std::vector<TraceGoneWrong> &TracesGoneWrong() {
  static const std::vector<TraceGoneWrong> boards = {
      // (4, 10) is reached with the label 99, which the climb up column 10
      // takes for unreached: it stops on the ball's cell and starts over.
      {"climb stops below a cell labelled 99",
       TraceGoneWrong::Loops,
       {{
            ".........",
            "..222.222",
            ".2...2...",
            ".......23",
            "...2..2..",
            "...2..2..",
            "...2.2...",
            "..2...2..",
            ".2.....2.",
        },
        {5, 10},
        {2, 10}}},
      // The walk runs down column after column to its foot and climbs back
      // up each: 67 entries, although only 29 cells are left after the cuts.
      // The list fills in a climb, at its step across to the seeding cell.
      {"list outgrows its entries",
       TraceGoneWrong::TooLong,
       {{
            "....2....",
            "...23.2..",
            ".22....2.",
            "...22..2.",
            ".2...22..",
            ".2.2...2.",
            ".2.2.2...",
            ".2.2.2...",
            ".2.2.2...",
        },
        {3, 6},
        {2, 5}}},
      // The ball's cell carries 104, so the climb looks for 99 beside
      // (2, 8) and steps onto the ball at (2, 7).
      {"climb steps onto a ball",
       TraceGoneWrong::NotAChain,
       {{
            ".....2...",
            ".....232.",
            "......2..",
            ".2...2...",
            ".2...2.22",
            "..2..2...",
            "...2.222.",
            "....2....",
            "..2......",
        },
        {3, 8},
        {2, 6}}},
  };
  return boards;
}

} // namespace kelmo::testing
