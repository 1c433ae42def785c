// How long the calibrated pause lasts on this machine: the start-up speed
// measurement runs once against the real clock (three to ten seconds), then
// one pause and one cell of travel (56 pauses) are timed. The text goes
// through the real font renderer, as in the game.
#include "app/form.h"
#include "platform/backend/chosen_backend.h"
#include "platform/drawing/canvas.h"
#include "platform/services/seconds_clock.h"
#include "support/fakes.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace kelmo;

struct CalibratedForm {
  ChosenBackend::TextRasterizer Text;
  platform::Canvas Canvas{TForm1::ClientWidth, TForm1::ClientHeight, Text};
  testing::RecordingMediaPlayer Player;
  platform::SecondsClock Clock;
  testing::ScriptedRandom Random;
  testing::ThrowingHost Host;
  platform::NoStalls Stalls;
  TForm1 Form{FormServices{Canvas, Player, Clock, Random, Host, Stalls}};

  CalibratedForm() {
    Form.SoundOn = 0;
    Form.NoSelection = 1;
    Form.FrameMode = 1;
    Form.NewGame();
    Form.Calibrate();
  }
};

CalibratedForm &Calibrated() {
  static auto form = std::make_unique<CalibratedForm>();
  return *form;
}

void BM_Pause(benchmark::State &state) {
  TForm1 &form = Calibrated().Form;
  const int pauses = static_cast<int>(state.range(0));
  for (auto _ : state)
    for (int i = 0; i < pauses; ++i)
      form.Pause();
  state.counters["DelayFactor"] = form.DelayFactor;
  state.counters["drawings_per_pause"] =
      static_cast<double>(static_cast<long long>(form.DelayFactor / 1900) + 1);
}
BENCHMARK(BM_Pause)->Arg(1)->Arg(56)->Unit(benchmark::kMillisecond);

void BM_StarDrawing(benchmark::State &state) {
  platform::Canvas &canvas = Calibrated().Canvas;
  for (auto _ : state)
    canvas.TextOut(0, 0, "*");
}
BENCHMARK(BM_StarDrawing);

void BM_ClockReading(benchmark::State &state) {
  platform::SecondsClock clock;
  for (auto _ : state)
    benchmark::DoNotOptimize(clock.SecondsDigit());
}
BENCHMARK(BM_ClockReading);

} // namespace
