#include "platform/drawing/pace_meter.h"

#include <algorithm>

namespace kelmo::platform {

PaceMeter::Figure &PaceMeter::Figure::operator+=(const Figure &other) {
  Ms += other.Ms;
  Passes += other.Passes;
  return *this;
}

void PaceMeter::TextDrawn(int x, int y, std::string_view text) {
  bool repeat = Chained && x == LastX && y == LastY && text == LastText;
  Chained = true;
  if (!repeat) {
    LastX = x;
    LastY = y;
    LastText.assign(text);
    StartBatch();
    return;
  }
  if (++BatchPasses < PassesPerReading)
    return;
  const double now = NowMs();
  const Figure batch{now - BatchStartMs, BatchPasses};
  // Passes before the first count (the start-up's own drawings) and between
  // a count and one taken again belong to neither figure.
  if (Measuring) {
    if (Counted.Passes == 0)
      CountStartMs = BatchStartMs;
    Counted += batch;
    LastSlot = static_cast<int>(std::clamp((now - CountStartMs) / SlotMs, 0.0, Slots - 1.0));
    CountedBySlot[static_cast<std::size_t>(LastSlot)] += batch;
  } else if (Measured) {
    After += batch;
  }
  BatchStartMs = now;
  BatchPasses = 0;
}

void PaceMeter::StartBatch() {
  BatchStartMs = NowMs();
  BatchPasses = 0;
}

void PaceMeter::StartCounting() {
  // A count taken again makes what came before it moot.
  Counted = {};
  After = {};
  CountedBySlot = {};
  LastSlot = 0;
  Measuring = true;
  Measured = false;
  Chained = false;
}

void PaceMeter::StopCounting() {
  Measuring = false;
  Measured = true;
  Chained = false;
}

} // namespace kelmo::platform
