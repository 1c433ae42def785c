#pragma once

namespace kelmo::platform {

// Called from every drawing and every clock reading, including those inside
// the game's busy loops. The window uses it to show what was drawn within a
// frame and to keep answering the desktop while a handler runs.
class Heartbeat {
public:
  virtual ~Heartbeat() = default;
  virtual void Beat() = 0;
};

} // namespace kelmo::platform
