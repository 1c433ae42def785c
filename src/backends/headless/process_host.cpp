/*
 * Writes the status line and flushes it before std::exit runs the exit handlers.
 */
#include "backends/headless/process_host.h"

#include <cstdlib>

namespace kelmo::headless {

using namespace platform;

void ProcessHost::EndProcess(int status) {
  std::fprintf(Output, "exit %d\n", status);
  std::fflush(Output);
  std::exit(status);
}

} // namespace kelmo::headless
