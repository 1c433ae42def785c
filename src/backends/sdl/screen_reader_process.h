#pragma once

#include <string>
#include <sys/types.h>
#include <unistd.h>

namespace kelmo::sdl {

// Whether a screen reader runs as this user: a live process of `user` whose
// name is "orca". Orca names its process so (whatever starts it: a desktop's
// shortcut, its autostart, a terminal) and counts its own instances the same
// way, one per user. Read from `procRoot` (the system's /proc; tests give a
// folder of their own); at most a bounded number of entries and bytes.
bool ScreenReaderProcessRuns(const std::string &procRoot = "/proc", uid_t user = ::getuid());

} // namespace kelmo::sdl
