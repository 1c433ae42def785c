#include "backends/sdl/process_host.h"
#include "backends/sdl/reporter.h"
#include "support/run_time_services_contract.h"

namespace kelmo::testing {
namespace {

// Without a display of its own the box stays out: the line alone is told.
INSTANTIATE_TEST_SUITE_P(Desktop, ReporterTest,
                         ::testing::Values(ReporterOf<sdl::Reporter>("Desktop")), ReporterName);
INSTANTIATE_TEST_SUITE_P(Desktop, ProcessHostDeathTest,
                         ::testing::Values(ProcessHostOf<sdl::ProcessHost>("Desktop")),
                         ProcessHostName);

} // namespace
} // namespace kelmo::testing
