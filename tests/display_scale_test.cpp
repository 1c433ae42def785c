#include "platform/drawing/display_scale.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace kelmo::platform {
namespace {

constexpr PixelSize Canvas{737, 586};
constexpr PixelSize Roomy{7680, 4320}; // room for a canvas at 10 times its size

TEST(DesktopScale, FollowsTheDesktopsSettingsInTheirOrder) {
  using Text = std::optional<std::string_view>;
  struct Case {
    Text XftDpi, GdkScale, KelmoScale;
    int Expected;
  };
  const Case cases[] = {
      {std::nullopt, std::nullopt, std::nullopt, 1}, // nothing set
      {"96", std::nullopt, std::nullopt, 1},
      {"144", std::nullopt, std::nullopt, 1}, // 150 %: whole steps only
      {"191.9", std::nullopt, std::nullopt, 1},
      {"192", std::nullopt, std::nullopt, 2},
      {" 192.0\n", std::nullopt, std::nullopt, 2},
      {"240", std::nullopt, std::nullopt, 2},
      {"288", std::nullopt, std::nullopt, 3},
      {"72", std::nullopt, std::nullopt, 1},
      {"192", "1", std::nullopt, 1}, // GDK_SCALE overrides Xft.dpi
      {"96", "3", std::nullopt, 3},
      {"192", "3", "1", 1}, // KELMO_SCALE overrides both
      {std::nullopt, std::nullopt, "2", 2},
      // A setting that is no positive whole number counts as not set.
      {"192", "0", std::nullopt, 2},
      {"192", "-2", std::nullopt, 2},
      {"192", "1.5", std::nullopt, 2},
      {"192", "", std::nullopt, 2},
      {"96", "2", "two", 2},
      {"96", "2", "99", 2}, // beyond any screen
      {"-192", std::nullopt, std::nullopt, 1},
      {"1e3", std::nullopt, std::nullopt, 1},
      {"inf", std::nullopt, std::nullopt, 1},
      {"nan", std::nullopt, std::nullopt, 1},
      {"192dpi", std::nullopt, std::nullopt, 1},
  };
  for (const Case &c : cases)
    EXPECT_EQ(DesktopScale({c.XftDpi, c.GdkScale, c.KelmoScale}, Canvas, Roomy), c.Expected)
        << "Xft.dpi " << c.XftDpi.value_or("(none)") << ", GDK_SCALE "
        << c.GdkScale.value_or("(none)") << ", KELMO_SCALE " << c.KelmoScale.value_or("(none)");
}

// The scale is lowered until the scaled canvas fits the usable screen, both
// ways; exactly fitting is fitting.
TEST(DesktopScale, IsLoweredUntilTheWindowFits) {
  struct Case {
    PixelSize Usable;
    int Expected;
  };
  const Case cases[] = {
      {{3840, 2160}, 3},      // 2211 x 1758
      {{3840, 1757}, 2},      // one row short of 3x
      {{2210, 2160}, 2},      // one column short of 3x
      {{1474, 1172}, 2},      // 2x exactly
      {{1920, 1080 - 48}, 1}, // a full-HD screen with a panel
      {{640, 480}, 1},        // not even 1x fits: 1 all the same
      {{0, 0}, 1},
  };
  for (const Case &c : cases)
    EXPECT_EQ(DesktopScale({std::nullopt, std::nullopt, "3"}, Canvas, c.Usable), c.Expected)
        << c.Usable.Width << "x" << c.Usable.Height;
}

// Windows: the whole part of the monitor's scale, lowered until the window
// with its frame fits the work area.
TEST(ScaleThatFits, CountsTheFrameAndTheMonitorsScale) {
  constexpr PixelSize frame{32, 78}; // borders and caption at 192 dpi
  EXPECT_EQ(ScaleThatFits(WholeScaleOfDpi(192), Canvas, frame, {3840, 2080}), 2);
  EXPECT_EQ(ScaleThatFits(WholeScaleOfDpi(144), Canvas, frame, {3840, 2080}), 1);
  EXPECT_EQ(ScaleThatFits(WholeScaleOfDpi(288), Canvas, frame, {3840, 2080}), 3);
  EXPECT_EQ(ScaleThatFits(WholeScaleOfDpi(288), Canvas, frame, {3840, 1800}), 2);
  EXPECT_EQ(ScaleThatFits(WholeScaleOfDpi(192), Canvas, frame, {1474 + 32, 1172 + 78}), 2);
  EXPECT_EQ(ScaleThatFits(WholeScaleOfDpi(192), Canvas, frame, {1474 + 32, 1172 + 77}), 1);
}

TEST(WholeScaleOfDpi, TakesTheWholePartOfDpiOver96) {
  EXPECT_EQ(WholeScaleOfDpi(96), 1);
  EXPECT_EQ(WholeScaleOfDpi(120), 1);
  EXPECT_EQ(WholeScaleOfDpi(191), 1);
  EXPECT_EQ(WholeScaleOfDpi(192), 2);
  EXPECT_EQ(WholeScaleOfDpi(287), 2);
  EXPECT_EQ(WholeScaleOfDpi(288), 3);
  EXPECT_EQ(WholeScaleOfDpi(0), 1);
  EXPECT_EQ(WholeScaleOfDpi(1e9), MaxDisplayScale);
}

// The scale goes up to 16, from a setting or from the desktop's DPI.
TEST(WholeScale, TakesAScaleUpTo16AndNoMore) {
  EXPECT_EQ(ParseWholeScale("16"), 16);
  EXPECT_EQ(ParseWholeScale("17"), std::nullopt);
  EXPECT_EQ(WholeScaleOfDpi(16 * 96), 16);
  EXPECT_EQ(WholeScaleOfDpi(17 * 96), 16);
  EXPECT_EQ(DesktopScale({std::nullopt, std::nullopt, "16"}, Canvas, {737 * 17, 586 * 17}), 16);
}

} // namespace
} // namespace kelmo::platform
