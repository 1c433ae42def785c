/*
 * Sums the long gaps between beats: Start clears the sum, and Stop counts the final gap through
 * Beat before going inactive.
 */
#include "platform/driver/heartbeat_gaps.h"

namespace kelmo::platform {

void HeartbeatGaps::Start(double nowMs) {
  Active = true;
  LastMs = nowMs;
  StalledMs = 0;
}

void HeartbeatGaps::Beat(double nowMs) {
  if (!Active)
    return;
  double gap = nowMs - LastMs;
  if (gap > GapLimitMs)
    StalledMs += gap;
  LastMs = nowMs;
}

double HeartbeatGaps::Stop(double nowMs) {
  Beat(nowMs);
  Active = false;
  return StalledMs;
}

} // namespace kelmo::platform
