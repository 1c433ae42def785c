#pragma once

namespace kelmo::sdl {

// Whether the desktop says a screen reader runs: the accessibility bus's
// ScreenReaderEnabled, which GNOME and KDE set while Orca runs. Asked on the
// session bus named in the environment; no bus, no answer within a short
// wait, or any error is "no". It never starts a bus or a service.
bool DesktopScreenReaderRuns();

} // namespace kelmo::sdl
