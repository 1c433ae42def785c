#include "platform/pace_meter.h"

#include <algorithm>

namespace kelmo::platform {

PaceMeter::Figure &PaceMeter::Figure::operator+=(const Figure &other) {
  Ms += other.Ms;
  Passes += other.Passes;
  return *this;
}

void PaceMeter::TextDrawn(int x, int y, std::string_view text) {
  double now = NowMs();
  bool repeat = Chained && x == LastX && y == LastY && text == LastText;
  // Passes before the first count (the start-up's own drawings) and between
  // a count and one taken again belong to neither figure.
  if (repeat && Measuring) {
    const Figure pass{now - LastMs, 1};
    if (Counted.Passes == 0)
      CountStartMs = LastMs;
    Counted += pass;
    LastSlot = static_cast<int>(std::clamp((now - CountStartMs) / SlotMs, 0.0, Slots - 1.0));
    CountedBySlot[static_cast<std::size_t>(LastSlot)] += pass;
  } else if (repeat && Measured) {
    After += {now - LastMs, 1};
  }
  if (!repeat) {
    LastX = x;
    LastY = y;
    LastText.assign(text);
  }
  LastMs = now;
  Chained = true;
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
