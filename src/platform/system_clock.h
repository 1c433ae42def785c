#pragma once

#include "platform/clock.h"

namespace kelmo::platform {

class Heartbeat;

// The local time of day, read afresh on every call. The start-up calibration
// waits on this clock alone for up to three seconds, so each reading also
// beats the heartbeat to keep the window answering meanwhile.
class SystemClock : public Clock {
public:
  int SecondsDigit() override;
  void SetHeartbeat(Heartbeat *heartbeat) { Listener = heartbeat; }

private:
  Heartbeat *Listener = nullptr;
};

} // namespace kelmo::platform
