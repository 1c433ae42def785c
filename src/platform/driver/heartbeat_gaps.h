#pragma once

namespace kelmo::platform {

// Adds up the gaps between heartbeats that no drawing can explain. While
// the game counts drawings, heartbeats come microseconds apart; a gap of
// more than GapLimitMs means the program did not run for that long.
class HeartbeatGaps {
public:
  static constexpr double GapLimitMs = 250;

  void Start(double nowMs);
  void Beat(double nowMs);
  // Ends the watch; returns the milliseconds lost to stalls since Start.
  double Stop(double nowMs);

private:
  bool Active = false;
  double LastMs = 0;
  double StalledMs = 0;
};

} // namespace kelmo::platform
