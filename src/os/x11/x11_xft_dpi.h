#pragma once

#include <optional>
#include <string>

namespace kelmo::platform {

// The desktop's Xft.dpi setting as its text, from the X resource database
// of the display SDL uses (GNOME and KDE set it from their scaling, xrdb
// from ~/.Xresources). Nothing when the display is not X11, cannot be
// opened, or holds no such resource.
std::optional<std::string> XftDpiSetting();

} // namespace kelmo::platform
