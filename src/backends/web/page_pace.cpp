#include "backends/web/page_pace.h"

#include "backends/web/page.h"
#include "platform/drawing/canvas.h"
#include "platform/heartbeat/heartbeat.h"
#include "platform/services/clock.h"

#include <emscripten/emscripten.h>

#include <string>
#include <vector>

namespace kelmo::web {

using namespace platform;

namespace {
// Freshly loaded code comes up to speed within a second or so, later on a
// busy machine, where the optimised code is compiled beside everything
// else. "Please wait" grows by this much in the page.
constexpr double WarmUpMs = 1000;

double NowMs() {
  return emscripten_get_now();
}
} // namespace

PagePace::PagePace(Canvas &canvas, TextRasterizer &text, Clock &clock, Heartbeat &beats)
    : Screen(canvas), Text(text), Seconds(clock), Beats(beats), Meter(NowMs) {
  Screen.SetPaceMeter(&Meter);
}

PagePace::~PagePace() {
  Screen.SetPaceMeter(nullptr);
}

void PagePace::CountStarts() {
  if (!WarmedUp)
    WarmUp();
  WarmedUp = true;
  Meter.StartCounting();
}

void PagePace::CountEnded() {
  Meter.StopCounting();
  Report();
}

// The count repeats a small drawing and a reading of the clock, hundreds of
// thousands of times a second. Before the first count the page does the
// same for WarmUpMs, as often: it draws the first letter of the last text
// drawn (the start-up message), in the same font, on a canvas of its own
// that beats the window's heartbeat as the window's canvas does, and reads
// the clock. The browser picks what to optimise by how often it runs, so a
// larger drawing, repeated less often, would leave the count's small parts
// to be optimised only while it counts. Whether the code has come up to
// speed cannot be told from a few passes on a busy machine, so the warm-up
// takes its whole time.
void PagePace::WarmUp() {
  const PaceMeter::Drawing last = Meter.LastDrawing();
  const std::string letter(last.Text.substr(0, last.Text.find_first_not_of(' ') + 1));
  Canvas scratch(Screen.Width(), Screen.Height(), Text);
  scratch.Font = Screen.Font;
  scratch.BrushColor = Screen.BrushColor;
  scratch.SetHeartbeat(&Beats);
  scratch.SetPaceMeter(&Meter);
  const double start = NowMs();
  while (NowMs() - start < WarmUpMs)
    for (int pass = 0; pass < 16; ++pass) {
      scratch.TextOut(0, 0, letter);
      Seconds.SecondsDigit();
    }
}

void PagePace::Report() {
  const PaceMeter::Figure &after = Meter.Afterwards();
  const PaceMeter::Figure &counting = Meter.Counting();
  if (after.Passes == ReportedPauses && counting.Passes == ReportedCounts)
    return;
  ReportedPauses = after.Passes;
  ReportedCounts = counting.Passes;
  std::vector<double> slots;
  for (const PaceMeter::Figure &slot : Meter.CountingBySlot())
    slots.push_back(slot.MsPerPass());
  kelmo_report_pace(counting.MsPerPass(), static_cast<double>(counting.Passes), slots.data(),
                    static_cast<int>(slots.size()), after.MsPerPass(),
                    static_cast<double>(after.Passes));
}

} // namespace kelmo::web
