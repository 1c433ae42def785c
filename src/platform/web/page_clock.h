#pragma once

#include "platform/clock.h"

namespace kelmo::platform {

class Heartbeat;

// The time of day in the page, read afresh on every call, beating the
// heartbeat as the desktop's clock does. The local time's seconds digit is
// the universal time's in every time zone, whose offsets are whole minutes;
// reading it without the conversion to local time keeps each reading as
// cheap as on the desktop (the browser's local-time conversion costs more
// than drawing the calibration's "*"), so the calibration's count, and with
// it the game's pace, comes out as on the desktop.
class PageClock : public Clock {
public:
  int SecondsDigit() override;
  void SetHeartbeat(Heartbeat *heartbeat) { Listener = heartbeat; }

private:
  Heartbeat *Listener = nullptr;
};

} // namespace kelmo::platform
