/*
 * Beats the heartbeat, when one is set, then takes the last digit of the seconds since 1970.
 */
#include "platform/web/page_clock.h"

#include "platform/heartbeat.h"

#include <ctime>

namespace kelmo::platform {

int PageClock::SecondsDigit() {
  if (Listener)
    Listener->Beat();
  return static_cast<int>(std::time(nullptr) % 10);
}

} // namespace kelmo::platform
