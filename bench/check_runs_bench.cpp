// The cost of the run check after a ball comes to rest: a check that finds
// nothing (the usual case) and one that removes a run of five. Pauses are not
// calibrated here, so each costs one small drawing.
#include "support/test_form.h"

#include <benchmark/benchmark.h>

namespace {

using kelmo::testing::TestForm;

void BM_CheckRunsNothing(benchmark::State &state) {
  TestForm t;
  t.SetField({"2.3..4...", ".2..3....", "..24.....", "...2.....", "....5....", ".........",
              "....6....", ".........", "........7"});
  t.Form.CurRow = 5;
  t.Form.CurCol = 5;
  t.Form.ColorText.assign(1, '2');
  for (auto _ : state) {
    t.Form.CheckRuns();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CheckRunsNothing);

void BM_CheckRunsRemovesFive(benchmark::State &state) {
  TestForm t;
  t.Form.SoundOn = 0;
  for (auto _ : state) {
    state.PauseTiming();
    t.SetField({".........", ".........", ".........", ".........", "..33333..", ".........",
                ".........", ".........", "........."});
    t.Form.CurRow = 6;
    t.Form.CurCol = 6;
    t.Form.ColorText.assign(1, '3');
    state.ResumeTiming();
    t.Form.CheckRuns();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CheckRunsRemovesFive);

} // namespace
