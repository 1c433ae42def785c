#pragma once

namespace kelmo::sdl {

// Whether a screen reader runs in the player's session, however it started:
// Orca's own process (a terminal, a desktop's autostart, any desktop), the
// desktop's setting (GNOME's shortcut), or the accessibility bus's flag. Any
// one of them is enough. Asked from the narration's worker, never the game's
// thread: the bus may take up to half a second to answer.
bool DesktopScreenReaderRuns();

} // namespace kelmo::sdl
