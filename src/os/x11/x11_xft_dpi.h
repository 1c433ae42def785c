#pragma once

#include <optional>
#include <string>

namespace kelmo::platform {

// The desktop's Xft.dpi setting as its text, from the X resource database
// of the display that DISPLAY names, where the game's window opens (GNOME
// and KDE set it from their scaling, xrdb from ~/.Xresources). Nothing when
// there is no such display or it holds no such resource.
std::optional<std::string> XftDpiSetting();

} // namespace kelmo::platform
