#pragma once

#include "platform/clock.h"

namespace kelmo::platform {

class Heartbeat;

// The local time of day from GetLocalTime, read afresh on every call. The
// start-up calibration waits on this clock alone for seconds, so each
// reading also beats the heartbeat to keep the window answering meanwhile.
class LocalTimeClock : public Clock {
public:
  int SecondsDigit() override;
  void SetHeartbeat(Heartbeat *heartbeat) { Listener = heartbeat; }

private:
  Heartbeat *Listener = nullptr;
};

} // namespace kelmo::platform
