// What every backend's text rasterizer promises the game's drawing: a
// monospaced "Courier New" (or its stand-in) sized in points at 96 dpi,
// coverage from ground to solid ink, bold heavier than regular, and the same
// masks however many texts went through its cache. Each backend's tests
// instantiate these with its own rasterizer (support/text_rasterizer_contract.h).
#include "platform/drawing/text_mask_cache.h"
#include "support/text_rasterizer_contract.h"

#include <algorithm>
#include <numeric>

namespace kelmo::testing {
namespace {

using platform::FontSpec;
using platform::TextMask;

long TotalCoverage(const TextMask &mask) {
  return std::accumulate(mask.Coverage.begin(), mask.Coverage.end(), 0L);
}

// Where "Courier New" is missing (fontconfig's choice, Wine), the stand-in is
// a typewriter face too.
TEST_P(TextRasterizerTest, CourierNewIsMonospaced) {
  auto text = GetParam().Make();
  FontSpec font{"courier new", 15, true};
  TextMask narrow = text->Render(font, "iii");
  TextMask wide = text->Render(font, "WWW");
  EXPECT_GT(narrow.Width, 0);
  EXPECT_EQ(narrow.Width, wide.Width) << "face: " << Face(*text, font);
  EXPECT_EQ(narrow.Coverage.size(), static_cast<std::size_t>(narrow.Width) * narrow.Height);
  EXPECT_GT(TotalCoverage(narrow), 0);
}

// Sizes are points on a 96 dpi screen: 15 pt is a 20 pixel em. A line is a
// little taller than its em, never shorter, and far from twice as tall.
TEST_P(TextRasterizerTest, SizesArePointsAt96Dpi) {
  auto text = GetParam().Make();
  for (int points : {15, 26, 28}) {
    SCOPED_TRACE(points);
    TextMask mask = text->Render(FontSpec{"courier new", points, true}, "0");
    double em = points * 96.0 / 72.0;
    EXPECT_GE(mask.Height, em);
    EXPECT_LE(mask.Height, 1.4 * em);
    // A monospaced digit advances about six tenths of an em.
    EXPECT_NEAR(mask.Width, 0.6 * em, 0.1 * em);
  }
}

// The mask is coverage, not colour: solid strokes read 255, the ground 0,
// and anti-aliased edges lie between.
TEST_P(TextRasterizerTest, CoverageRunsFromGroundToSolidInk) {
  auto text = GetParam().Make();
  TextMask mask = text->Render(FontSpec{"courier new", 28, true}, "H");
  ASSERT_FALSE(mask.Coverage.empty());
  auto [least, most] = std::minmax_element(mask.Coverage.begin(), mask.Coverage.end());
  EXPECT_EQ(*least, 0);
  EXPECT_EQ(*most, 255);
  // The first and last columns of a monospaced "H" are side bearing: ground.
  for (int y = 0; y < mask.Height; ++y) {
    EXPECT_EQ(mask.Coverage[static_cast<std::size_t>(y) * mask.Width], 0) << "row " << y;
    EXPECT_EQ(mask.Coverage[static_cast<std::size_t>(y) * mask.Width + mask.Width - 1], 0)
        << "row " << y;
  }
}

TEST_P(TextRasterizerTest, BoldIsHeavier) {
  auto text = GetParam().Make();
  TextMask regular = text->Render(FontSpec{"courier new", 26, false}, "WWW");
  TextMask bold = text->Render(FontSpec{"courier new", 26, true}, "WWW");
  EXPECT_GT(TotalCoverage(bold), TotalCoverage(regular) * 5 / 4);
}

TEST_P(TextRasterizerTest, EmptyTextIsAnEmptyMask) {
  auto text = GetParam().Make();
  const TextMask &mask = text->Render(FontSpec{"courier new", 15, true}, "");
  EXPECT_EQ(mask.Width, 0);
  EXPECT_TRUE(mask.Coverage.empty());
}

// More texts and sizes than the caches hold (512 masks) still render each
// correctly.
TEST_P(TextRasterizerTest, RendersAlikeAfterTheCachesOverflow) {
  auto text = GetParam().Make();
  FontSpec font{"courier new", 15, true};
  TextMask first = text->Render(font, "Score");
  for (int i = 0; i < 512 + 10; ++i)
    text->Render(FontSpec{"courier new", 8 + i % 30, i % 2 == 0}, std::to_string(i));
  TextMask again = text->Render(font, "Score");
  EXPECT_EQ(again.Width, first.Width);
  EXPECT_EQ(again.Height, first.Height);
  EXPECT_EQ(again.Coverage, first.Coverage);
}

} // namespace
} // namespace kelmo::testing
