// What every backend's reporter promises: a platform failure is told once,
// as one line "kelmo: <file>: <reason>" on the error stream (beside any box
// the backend shows), and the game goes on. Each backend's tests
// instantiate these with its own (support/run_time_services_contract.h).
#include "platform/errors/platform_error.h"
#include "support/run_time_services_contract.h"

namespace kelmo::testing {
namespace {

TEST_P(ReporterTest, WritesOneLineNamingFileAndReason) {
  const std::unique_ptr<platform::ErrorReporter> reporter = GetParam().Make();
  const std::pair<const char *, const char *> failures[] = {
      {"/game/kelmo03.bmp", "No such file or directory"},
      {"C:\\Games\\Kelmo\\voltage.wav", "The system cannot find the file specified."},
  };
  for (auto [file, reason] : failures) {
    SCOPED_TRACE(file);
    ::testing::internal::CaptureStderr();
    reporter->Report(platform::PlatformError(file, reason));
    const std::string written = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(written, std::string("kelmo: ") + file + ": " + reason + "\n");
  }
}

} // namespace
} // namespace kelmo::testing
