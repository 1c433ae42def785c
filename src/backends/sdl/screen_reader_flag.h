#pragma once

namespace kelmo::sdl {

// Whether the accessibility bus says a screen reader runs: its
// ScreenReaderEnabled, which GNOME and KDE set when they start Orca. Asked on
// the session bus named in the environment; no bus, no answer within a short
// wait, or any error is "no". It never starts a bus or a service.
bool BusSaysScreenReaderRuns();

} // namespace kelmo::sdl
