#include "platform/heartbeat.h"
#include "platform/platform_error.h"
#include "platform/sdl/exit_process_host.h"
#include "platform/sdl/stderr_message_box_reporter.h"
#include "platform/system_clock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace kelmo::testing {
namespace {

struct CountingHeartbeat : platform::Heartbeat {
  void Beat() override { ++Beats; }
  int Beats = 0;
};

TEST(SystemClock, ReadsTheSecondsDigitAndBeatsOnEveryReading) {
  CountingHeartbeat heartbeat;
  platform::SystemClock clock;
  clock.SetHeartbeat(&heartbeat);
  for (int reading = 1; reading <= 3; ++reading) {
    std::time_t before = std::time(nullptr);
    int digit = clock.SecondsDigit();
    std::time_t after = std::time(nullptr);
    std::tm early{}, late{};
    localtime_r(&before, &early);
    localtime_r(&after, &late);
    EXPECT_TRUE(digit == early.tm_sec % 10 || digit == late.tm_sec % 10) << digit;
    EXPECT_EQ(heartbeat.Beats, reading);
  }
}

TEST(ExitProcessHostDeathTest, EndsTheProcessWithTheStatus) {
  platform::ExitProcessHost host;
  EXPECT_EXIT(host.EndProcess(0), ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(host.EndProcess(3), ::testing::ExitedWithCode(3), "");
}

TEST(StderrMessageBoxReporter, WritesOneLineNamingFileAndReason) {
  platform::StderrMessageBoxReporter reporter;
  ::testing::internal::CaptureStderr();
  reporter.Report(platform::PlatformError("/game/kelmo03.bmp", "No such file or directory"));
  std::string written = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(written, "kelmo: /game/kelmo03.bmp: No such file or directory\n");
}

} // namespace
} // namespace kelmo::testing
