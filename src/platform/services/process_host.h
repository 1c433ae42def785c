#pragma once

namespace kelmo::platform {

// What the game asks of the process it runs in.
class ProcessHost {
public:
  virtual ~ProcessHost() = default;
  // Ends the process at once with the given status; does not return.
  virtual void EndProcess(int status) = 0;
};

} // namespace kelmo::platform
