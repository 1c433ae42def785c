// What every backend's process host promises: the process ends at once
// with the game's status. Each backend's tests instantiate these with its
// own (support/run_time_services_contract.h).
#include "support/run_time_services_contract.h"

namespace kelmo::testing {
namespace {

TEST_P(ProcessHostDeathTest, EndsTheProcessWithTheStatus) {
  for (int status : {0, 3}) {
    EXPECT_EXIT(GetParam().Make()->EndProcess(status), ::testing::ExitedWithCode(status), "")
        << status;
  }
}

} // namespace
} // namespace kelmo::testing
