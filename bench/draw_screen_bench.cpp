// The cost of redrawing the whole screen, beside the cost of copying one
// client-area frame, measured in the same run so the two can be compared.
#include "support/test_form.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

using kelmo::testing::TestForm;

void BM_FrameCopy(benchmark::State &state) {
  const std::size_t bytes = 737 * 586 * 4;
  std::vector<unsigned char> from(bytes, 1), to(bytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_FrameCopy);

void BM_DrawScreen(benchmark::State &state) {
  TestForm t;
  t.Form.SoundOn = 1;
  t.Form.NoSelection = 1;
  t.Form.FrameMode = 1;
  t.Form.NewGame();
  t.Form.Score = 1234;
  for (auto _ : state) {
    t.Form.DrawScreen();
    benchmark::DoNotOptimize(t.Canvas.Pixels().data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawScreen);

} // namespace
