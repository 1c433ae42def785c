#pragma once

#include "platform/services/process_host.h"

namespace kelmo::sdl {

// Ends the program the ordinary way: SDL lets go of the window and the sound
// device, then the process exits with the status, running the clean-up of
// static objects.
class ProcessHost : public platform::ProcessHost {
public:
  [[noreturn]] void EndProcess(int status) override;
};

} // namespace kelmo::sdl
