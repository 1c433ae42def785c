/*
 * Installs a SIGHUP handler that sends the process SIGTERM, and restores the default on
 * destruction only if it was installed.
 */
#include "os/linux/hang_up_forwarding.h"

#include <csignal>
#include <unistd.h>

namespace kelmo::platform {

namespace {
void ForwardHangUp(int) {
  kill(getpid(), SIGTERM); // safe inside a signal handler
}
} // namespace

HangUpForwarding::HangUpForwarding() {
  struct sigaction current {};
  // An existing handler is left alone just like an ignored signal, and Installed stays false.
  if (sigaction(SIGHUP, nullptr, &current) != 0 || current.sa_handler != SIG_DFL)
    return;
  struct sigaction forward {};
  forward.sa_handler = ForwardHangUp;
  sigemptyset(&forward.sa_mask);
  forward.sa_flags = SA_RESTART;
  Installed = sigaction(SIGHUP, &forward, nullptr) == 0;
}

HangUpForwarding::~HangUpForwarding() {
  if (Installed)
    signal(SIGHUP, SIG_DFL);
}

} // namespace kelmo::platform
