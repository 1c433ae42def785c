#pragma once

#include "platform/services/process_host.h"

#include <cstdio>

namespace kelmo::headless {

// The process host's duty: end the process at once with the game's status
// and never return. Here the output says so ("exit <status>") first, so a
// transcript ends the way the game did.
class ProcessHost : public platform::ProcessHost {
public:
  explicit ProcessHost(std::FILE *output = stdout) : Output(output) {}
  [[noreturn]] void EndProcess(int status) override;

private:
  std::FILE *Output;
};

} // namespace kelmo::headless
