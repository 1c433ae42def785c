#pragma once

namespace kelmo::platform {

// The time of day, as much of it as the game reads.
class Clock {
public:
  virtual ~Clock() = default;
  // The units digit of the seconds of the current time, 0 to 9.
  virtual int SecondsDigit() = 0;
};

} // namespace kelmo::platform
