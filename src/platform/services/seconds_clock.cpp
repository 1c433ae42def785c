/*
 * Takes a count of seconds from a replaceable source and keeps its last decimal digit, beating the
 * heartbeat first if one is set.
 */
#include "platform/services/seconds_clock.h"

#include "platform/heartbeat/heartbeat.h"

#include <chrono>

namespace kelmo::platform {

namespace {
std::int64_t SystemSeconds() {
  auto since1970 = std::chrono::system_clock::now().time_since_epoch();
  // floor rounds down before 1970 too: -0.5 s gives -1, where a plain cast would give 0.
  return std::chrono::floor<std::chrono::seconds>(since1970).count();
}
} // namespace

SecondsClock::SecondsClock() : Now(SystemSeconds) {}

SecondsClock::SecondsClock(Source source) : Now(std::move(source)) {}

int SecondsClock::SecondsDigit() {
  if (Listener)
    Listener->Beat();
  return DigitOf(Now());
}

int SecondsClock::DigitOf(std::int64_t secondsSince1970) {
  // % keeps the sign of its left side: -3 % 10 is -3, which becomes 7, as in 23:59:57.
  int digit = static_cast<int>(secondsSince1970 % 10);
  return digit < 0 ? digit + 10 : digit;
}

} // namespace kelmo::platform
