#pragma once

#include <string>
#include <sys/types.h>
#include <unistd.h>

namespace kelmo::sdl {

// Whether a screen reader runs in the player's session: a live process of
// `user` whose name is "orca" and whose environment holds `sessionEntry`
// ("NAME=value", the session's bus or display). Orca names its process so
// (whatever starts it: a desktop's shortcut, its autostart, a terminal) and
// finds its other instances by that name; the environment tells the
// player's session from another one of the same user. Read from `procRoot`
// (the system's /proc; tests give a folder of their own), a bounded number
// of entries and bytes.
bool ScreenReaderProcessRuns(const std::string &procRoot, uid_t user,
                             const std::string &sessionEntry);
bool ScreenReaderProcessRuns();

// This process's own session entry: DBUS_SESSION_BUS_ADDRESS=..., else
// DISPLAY=..., else WAYLAND_DISPLAY=... (empty when it has none).
std::string OwnSessionEntry();

} // namespace kelmo::sdl
