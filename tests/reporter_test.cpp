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
  struct Failure {
    const char *File, *Reason, *Written;
  };
  const Failure failures[] = {
      {"/game/kelmo03.bmp", "No such file or directory",
       "/game/kelmo03.bmp: No such file or directory"},
      {"C:\\Games\\Kelmo\\voltage.wav", "The system cannot find the file specified.",
       "C:\\Games\\Kelmo\\voltage.wav: The system cannot find the file specified."},
      // A folder's name is the player's: what a terminal would obey is escaped.
      {"/g\x1b[2J\n/arrow.wav", "No such file or directory",
       "/g\\x1b[2J\\x0a/arrow.wav: No such file or directory"},
  };
  for (const Failure &failure : failures) {
    SCOPED_TRACE(failure.Written);
    ::testing::internal::CaptureStderr();
    reporter->Report(platform::PlatformError(failure.File, failure.Reason));
    const std::string written = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(written, std::string("kelmo: ") + failure.Written + "\n");
  }
}

} // namespace
} // namespace kelmo::testing
