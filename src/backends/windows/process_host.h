#pragma once

#include "platform/services/process_host.h"

namespace kelmo::windows {

// Ends the program the ordinary way: the sound stops, then the process exits
// with the status, running the clean-up of static objects; Windows takes
// the window with it.
class ProcessHost : public platform::ProcessHost {
public:
  [[noreturn]] void EndProcess(int status) override;
};

} // namespace kelmo::windows
