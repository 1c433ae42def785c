#include "app/form.h"
#include "move/move_phases.h"
#include "platform/drawing/canvas.h"
#include "platform/services/media_player.h"
#include "support/move_boards.h"
#include "support/move_reference.h"
#include "support/test_form.h"

#include <benchmark/benchmark.h>

namespace kelmo::testing {
namespace {

// Forgets every cue, so that millions of moves do not pile up a record.
class SilentPlayer : public platform::MediaPlayer {
public:
  void Open() override {}
  void Play() override {}
  void Close() override {}
};

// A form aimed at one move; the board is laid out by a TestForm and copied.
struct BenchForm {
  explicit BenchForm(const MoveBoard &board) {
    TestForm layout;
    AimMove(layout, board.Field, board.Ball, board.Target);
    Form.Board = layout.Form.Board;
    Form.AppDir = layout.Form.AppDir;
    Form.SoundOn = 1;
    Form.TargetRow = board.Target.Row;
    Form.TargetCol = board.Target.Col;
    Form.MovingCode = layout.Form.MovingCode;
    Ball = board.Ball;
  }
  // The turn names the ball afresh before every move; the trace moves
  // CurRow, CurCol along the path.
  void Aim() {
    Form.CurRow = Ball.Row;
    Form.CurCol = Ball.Col;
  }

  BoxTextRasterizer Text;
  platform::Canvas Canvas{TForm1::ClientWidth, TForm1::ClientHeight, Text};
  SilentPlayer Player;
  ScriptedClock Clock;
  ScriptedRandom Random;
  ThrowingHost Host;
  platform::NoStalls Stalls;
  TForm1 Form{FormServices{Canvas, Player, Clock, Random, Host, Stalls}};
  Cell Ball;
};

// A lone ball crossing the empty field corner to corner: 17 entries.
MoveBoard EmptyBoard() {
  return {FieldWithBalls({{2, 2}}), {2, 2}, {10, 10}};
}

// 34 balls in walls down the field; the way winds through 33 cells.
MoveBoard CrowdedBoard() {
  return {{
              "..2...2..",
              "..2.2.2.2",
              "..2.2.2.2",
              "..2.2.2.2",
              "..2.2.2.2",
              "..2.2.2.2",
              "..2.2.2.2",
              "..2.2.2.2",
              "....2...2",
          },
          {2, 10},
          {10, 2}};
}

// A board where the walk over the labels loops and a shortest way is
// listed instead.
MoveBoard FallbackBoard() {
  return TracesGoneWrong().front().Board;
}

// Everything MoveBall does before the ball's frames: search, cue, trace and
// compression (and the shortest way where the trace fails).
void BM_MoveBallWithoutFrames(benchmark::State &state, MoveBoard board, bool fallsBack) {
  BenchForm bench(board);
  bench.Aim();
  PlanMove(bench.Form);
  if (bench.Form.PathFound != 1 || bench.Form.PathFallback != (fallsBack ? 1 : 0)) {
    state.SkipWithError("the board does not give the move it is meant to");
    return;
  }
  for (auto _ : state) {
    bench.Aim();
    PlanMove(bench.Form);
    benchmark::DoNotOptimize(bench.Form.PathCount);
  }
  state.counters["entries"] = bench.Form.PathCount;
}
BENCHMARK_CAPTURE(BM_MoveBallWithoutFrames, empty, EmptyBoard(), false);
BENCHMARK_CAPTURE(BM_MoveBallWithoutFrames, crowded, CrowdedBoard(), false);
BENCHMARK_CAPTURE(BM_MoveBallWithoutFrames, fallback, FallbackBoard(), true);

// The search alone, for the share it takes.
void BM_PathSearch(benchmark::State &state, MoveBoard board) {
  BenchForm bench(board);
  for (auto _ : state) {
    bench.Aim();
    SearchPath(bench.Form);
    benchmark::DoNotOptimize(bench.Form.PathFound);
  }
}
BENCHMARK_CAPTURE(BM_PathSearch, empty, EmptyBoard());
BENCHMARK_CAPTURE(BM_PathSearch, crowded, CrowdedBoard());

} // namespace
} // namespace kelmo::testing
