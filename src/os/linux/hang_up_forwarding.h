#pragma once

namespace kelmo::platform {

// While it lives, a hang-up (SIGHUP: the terminal or the desktop session
// going away) asks the program to end as SIGTERM does, which the desktop's
// event library turns into a quit request on the event queue; by default a hang-up would kill the
// program without its farewell. A hang-up that was ignored (nohup) stays
// ignored.
class HangUpForwarding {
public:
  HangUpForwarding();
  ~HangUpForwarding();
  HangUpForwarding(const HangUpForwarding &) = delete;
  HangUpForwarding &operator=(const HangUpForwarding &) = delete;

private:
  bool Installed = false;
};

} // namespace kelmo::platform
