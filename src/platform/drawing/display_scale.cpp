/*
 * Works out the whole number by which a canvas is enlarged on screen. Settings are parsed strictly
 * into optionals, so DesktopScale can pass over a bad one and try the next, and ScaleThatFits then
 * lowers the choice to suit the screen.
 */
#include "platform/drawing/display_scale.h"

#include "platform/text/setting_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace kelmo::platform {

int WholeScaleOfDpi(double dpi) {
  if (!(dpi >= 2 * 96.0)) // also a dpi that is no number
    return 1;
  // The cap is applied before the cast, as a huge dpi would not fit an int.
  return static_cast<int>(std::min(std::floor(dpi / 96), double{MaxDisplayScale}));
}

std::optional<int> ParseWholeScale(std::string_view text) {
  text = SettingValue(text);
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it can't use, so "2x" is caught only by comparing the
  // end.
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < 1 ||
      value > MaxDisplayScale)
    return std::nullopt;
  return value;
}

std::optional<double> ParseDpi(std::string_view text) {
  text = SettingValue(text);
  // Digits and one point only: no sign, exponent, hexadecimal or "inf".
  if (text.empty() || text.size() > 16 ||
      text.find_first_not_of("0123456789.") != std::string_view::npos)
    return std::nullopt;
  const std::string copy(text);
  char *end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  // "1.2.3" stops at its second point and "." converts nothing; both fail the end test.
  if (end != copy.c_str() + copy.size() || !(value > 0) || !(value < 10000))
    return std::nullopt;
  return value;
}

int ScaleThatFits(int scale, PixelSize canvas, PixelSize frame, PixelSize available) {
  auto fits = [&](int k) {
    return std::int64_t{canvas.Width} * k + frame.Width <= available.Width &&
           std::int64_t{canvas.Height} * k + frame.Height <= available.Height;
  };
  int k = std::clamp(scale, 1, MaxDisplayScale);
  // Scale 1 is never tested. A 640x480 canvas at 3 in 1920x1050 needs 1440 rows, so it drops to 2.
  while (k > 1 && !fits(k))
    --k;
  return k;
}

int DesktopScale(const DesktopScaleSettings &settings, PixelSize canvas, PixelSize usable) {
  std::optional<int> chosen;
  if (settings.KelmoScale)
    chosen = ParseWholeScale(*settings.KelmoScale);
  if (!chosen && settings.GdkScale)
    chosen = ParseWholeScale(*settings.GdkScale);
  if (!chosen && settings.XftDpi)
    if (std::optional<double> dpi = ParseDpi(*settings.XftDpi))
      chosen = WholeScaleOfDpi(*dpi);
  return ScaleThatFits(chosen.value_or(1), canvas, {}, usable);
}

} // namespace kelmo::platform
