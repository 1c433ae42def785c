#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kelmo::platform {

// A width and a height in device pixels.
struct PixelSize {
  int Width = 0;
  int Height = 0;
};

// The most a window is ever scaled: far beyond any screen, small enough that
// a scaled canvas's size stays well inside an int.
constexpr int MaxDisplayScale = 16;

// The whole scale a screen of `dpi` dots per inch asks for: the whole part
// of dpi / 96, at least 1 (144 gives 1, 192 gives 2, 288 gives 3).
int WholeScaleOfDpi(double dpi);

// A scale written as text (an environment variable): a positive whole
// number, blanks around it allowed (setting_text.h), at most MaxDisplayScale. Nothing for
// anything else.
std::optional<int> ParseWholeScale(std::string_view text);

// A dots-per-inch value written as text (an X resource such as "192" or
// "144.5"): a positive number below 10000. Nothing for anything else.
std::optional<double> ParseDpi(std::string_view text);

// `scale` (at least 1), lowered until a client area of `canvas` times the
// scale plus `frame` (what the system adds around it) fits in `available`;
// 1 when even that does not fit.
int ScaleThatFits(int scale, PixelSize canvas, PixelSize frame, PixelSize available);

// What the Linux desktop asks for. Each value is the setting's text, or
// nothing when it is not set.
struct DesktopScaleSettings {
  std::optional<std::string_view> XftDpi;     // the X resource Xft.dpi
  std::optional<std::string_view> GdkScale;   // GDK_SCALE
  std::optional<std::string_view> KelmoScale; // KELMO_SCALE, the player's own choice
};

// The desktop's scale for a canvas: KELMO_SCALE when it is a valid scale,
// else GDK_SCALE when it is, else the one Xft.dpi asks for (1 without it),
// lowered until the scaled canvas fits in `usable` (the screen less its
// panels).
int DesktopScale(const DesktopScaleSettings &settings, PixelSize canvas, PixelSize usable);

} // namespace kelmo::platform
