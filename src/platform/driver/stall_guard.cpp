/*
 * Sums the over-long gaps between successive clock readings, counting such a gap whole: Start at
 * 0, beats at 10 and 400 and Stop at 410 give 390.
 */
#include "platform/driver/stall_guard.h"

namespace kelmo::platform {

void StallGuard::Start(double nowMs) {
  Active = true;
  LastMs = nowMs;
  StalledMs = 0;
}

void StallGuard::Beat(double nowMs) {
  if (!Active)
    return;
  double gap = nowMs - LastMs;
  if (gap > GapLimitMs)
    StalledMs += gap;
  LastMs = nowMs;
}

double StallGuard::Stop(double nowMs) {
  // Counts the stretch since the last beat too; Beat ignores calls once Active is false, so this
  // comes first.
  Beat(nowMs);
  Active = false;
  return StalledMs;
}

} // namespace kelmo::platform
