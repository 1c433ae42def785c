// The shared cases of the headless backend's file access, reporter and
// process host.
#include "backends/headless/process_host.h"
#include "backends/headless/reporter.h"
#include "os/posix/file_access.h"
#include "support/file_access_contract.h"
#include "support/run_time_services_contract.h"

namespace kelmo::testing {
namespace {

// The backend has no file access class of its own here: the shared cases run on the POSIX one,
// under the headless label.
INSTANTIATE_TEST_SUITE_P(Headless, FileAccessTest,
                         ::testing::Values(PosixFileAccess<posix::FileAccess>("Headless")),
                         FileAccessName);
// Value-parameterized cases run only for the makers handed in, so this line is what puts the
// headless reporter through them.
INSTANTIATE_TEST_SUITE_P(Headless, ReporterTest,
                         ::testing::Values(ReporterOf<headless::Reporter>("Headless")),
                         ReporterName);
// A suite name ending in DeathTest makes googletest run these cases ahead of the other suites.
INSTANTIATE_TEST_SUITE_P(Headless, ProcessHostDeathTest,
                         ::testing::Values(ProcessHostOf<headless::ProcessHost>("Headless")),
                         ProcessHostName);

} // namespace
} // namespace kelmo::testing
