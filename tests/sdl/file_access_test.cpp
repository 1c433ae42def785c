// The desktop reads through POSIX: the shared file access cases, special
// files included.
#include "os/posix/file_access.h"
#include "support/file_access_contract.h"

namespace kelmo::testing {
namespace {

INSTANTIATE_TEST_SUITE_P(Desktop, FileAccessTest,
                         ::testing::Values(PosixFileAccess<posix::FileAccess>("Desktop")),
                         FileAccessName);

} // namespace
} // namespace kelmo::testing
