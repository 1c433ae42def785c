#include "backends/sdl/process_host.h"
#include "backends/sdl/reporter.h"
#include "platform/errors/platform_error.h"

#include <gtest/gtest.h>

namespace kelmo::testing {
namespace {

TEST(ExitProcessHostDeathTest, EndsTheProcessWithTheStatus) {
  sdl::ProcessHost host;
  EXPECT_EXIT(host.EndProcess(0), ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(host.EndProcess(3), ::testing::ExitedWithCode(3), "");
}

TEST(StderrMessageBoxReporter, WritesOneLineNamingFileAndReason) {
  sdl::Reporter reporter;
  ::testing::internal::CaptureStderr();
  reporter.Report(platform::PlatformError("/game/kelmo03.bmp", "No such file or directory"));
  std::string written = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(written, "kelmo: /game/kelmo03.bmp: No such file or directory\n");
}

} // namespace
} // namespace kelmo::testing
