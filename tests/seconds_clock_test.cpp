#include "platform/services/seconds_clock.h"
#include "support/fakes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

namespace kelmo::testing {
namespace {

using platform::SecondsClock;

TEST(SecondsClock, GivesTheUnitsDigitOfTheSecondsBeforeAndAfter2038) {
  struct Case {
    std::int64_t Seconds;
    int Digit;
  } cases[] = {
      {0, 0},
      {1'765'000'007, 7},
      {2'147'483'647, 7}, // the last second a 32-bit count holds, in January 2038
      {2'147'483'648, 8}, // the first it cannot hold
      {2'147'483'649, 9},
      {4'102'444'805, 5}, // 2100-01-01 00:00:05
      {-1, 9},            // a second before 1970
  };
  for (const Case &c : cases) {
    SecondsClock clock([&] { return c.Seconds; });
    EXPECT_EQ(clock.SecondsDigit(), c.Digit) << c.Seconds;
  }
}

// Counting from 2038 on must end as it does today: the digits run 0 to 9.
TEST(SecondsClock, DigitsPastTwoToThe31RunInOrder) {
  std::int64_t now = (std::int64_t{1} << 31) - 5;
  SecondsClock clock([&] { return now++; });
  for (int expected : {3, 4, 5, 6, 7, 8, 9, 0, 1, 2})
    EXPECT_EQ(clock.SecondsDigit(), expected);
}

TEST(SecondsClock, ReadsTheSystemsTimeAndBeatsOnEveryReading) {
  CountingHeartbeat heartbeat;
  SecondsClock clock;
  clock.SetHeartbeat(&heartbeat);
  for (int reading = 1; reading <= 3; ++reading) {
    auto seconds = [] {
      return std::chrono::floor<std::chrono::seconds>(
                 std::chrono::system_clock::now().time_since_epoch())
          .count();
    };
    auto before = seconds();
    int digit = clock.SecondsDigit();
    auto after = seconds();
    EXPECT_TRUE(digit == before % 10 || digit == after % 10) << digit;
    EXPECT_EQ(heartbeat.Beats, reading);
  }
}

} // namespace
} // namespace kelmo::testing
