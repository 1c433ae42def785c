#pragma once

#include "platform/services/clock.h"

#include <cstdint>
#include <functional>

namespace kelmo::platform {

class Heartbeat;

// The time of day as the game reads it, on every backend. The units digit
// of the seconds is the same in local time as in UTC wherever the offset is
// a whole number of minutes, as every offset is, so the clock reads the
// seconds since 1970 in 64 bits and needs no time zone: the digit stays
// right past 2038, where a 32-bit count of seconds turns negative.
//
// The start-up speed measurement waits on this clock alone for up to three
// seconds, so each reading also beats the heartbeat to keep the window
// answering meanwhile.
class SecondsClock : public Clock {
public:
  // Seconds since 1970-01-01 00:00 UTC.
  using Source = std::function<std::int64_t()>;

  SecondsClock(); // the system's clock
  explicit SecondsClock(Source source);

  int SecondsDigit() override;
  void SetHeartbeat(Heartbeat *heartbeat) { Listener = heartbeat; }

  // The units digit of the seconds of a moment, 0 to 9, before 1970 too.
  static int DigitOf(std::int64_t secondsSince1970);

private:
  Source Now;
  Heartbeat *Listener = nullptr;
};

} // namespace kelmo::platform
