/*
 * Returns the last digit of the local seconds, beating any listener first so the reading is taken
 * after that work.
 */
#include "platform/windows/local_time_clock.h"

#include "platform/heartbeat.h"

#include "platform/windows/windows_api.h"

namespace kelmo::platform {

int LocalTimeClock::SecondsDigit() {
  if (Listener)
    Listener->Beat();
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return now.wSecond % 10;
}

} // namespace kelmo::platform
