// The cost of redrawing the whole screen, beside the cost of copying one
// client-area frame, measured in the same run so the two can be compared.
#include "app/form.h"
#include "platform/backend/chosen_backend.h"
#include "platform/drawing/canvas.h"
#include "support/fakes.h"
#include "support/test_form.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

using namespace kelmo;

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

// The game's screen with its real text renderer and pictures of the game's
// sizes; five balls, a score of four digits.
void BM_DrawScreen(benchmark::State &state) {
  ChosenBackend::TextRasterizer text; // the text the player sees
  platform::Canvas canvas(TForm1::ClientWidth, TForm1::ClientHeight, text);
  testing::RecordingMediaPlayer player;
  testing::ScriptedClock clock;
  testing::ScriptedRandom random;
  testing::ThrowingHost host;
  platform::NoStalls stalls;
  TForm1 form(FormServices{canvas, player, clock, random, host, stalls});
  testing::TestForm pictures; // solid pictures of the game's sizes
  form.Pictures = pictures.Form.Pictures;
  form.SoundOn = 1;
  form.NoSelection = 1;
  form.FrameMode = 1;
  form.NewGame();
  form.Score = 1234;
  for (auto _ : state) {
    form.DrawScreen();
    benchmark::DoNotOptimize(canvas.Pixels().data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawScreen);

} // namespace
