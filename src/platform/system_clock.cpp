/*
 * Beats the heartbeat, when one is set, then takes the last digit of the local time's seconds.
 */
#include "platform/system_clock.h"

#include "platform/heartbeat.h"

#include <ctime>

namespace kelmo::platform {

int SystemClock::SecondsDigit() {
  if (Listener)
    Listener->Beat();
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_sec % 10;
}

} // namespace kelmo::platform
