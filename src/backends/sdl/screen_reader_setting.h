#pragma once

namespace kelmo::sdl {

// Whether the desktop's setting asks for a screen reader (GNOME's
// org.gnome.desktop.a11y.applications screen-reader-enabled, which its
// Super+Alt+S turns on and the accessibility bus copies): read from
// the player's settings database (dconf) as a file, with no call to any
// service, so nothing starts and nothing waits. Unset or unreadable is "no".
bool DesktopSettingAsksForReader();

} // namespace kelmo::sdl
