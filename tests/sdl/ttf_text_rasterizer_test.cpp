#include "platform/platform_error.h"
#include "platform/sdl/fontconfig_resolver.h"
#include "platform/sdl/ttf_text_rasterizer.h"
#include "support/media_files.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numeric>

namespace kelmo::testing {
namespace {

using platform::FontSpec;
using platform::TextMask;
using platform::TtfTextRasterizer;

long TotalCoverage(const TextMask &mask) {
  return std::accumulate(mask.Coverage.begin(), mask.Coverage.end(), 0L);
}

TEST(TtfTextRasterizer, CourierNewIsMonospaced) {
  TtfTextRasterizer text;
  FontSpec font{"courier new", 15, true};
  TextMask narrow = text.Render(font, "iii");
  TextMask wide = text.Render(font, "WWW");
  EXPECT_GT(narrow.Width, 0);
  EXPECT_EQ(narrow.Width, wide.Width);
  EXPECT_EQ(narrow.Coverage.size(), static_cast<std::size_t>(narrow.Width) * narrow.Height);
  EXPECT_GT(TotalCoverage(narrow), 0);
}

// Sizes are points on a 96 dpi screen: 15 pt is a 20 pixel em. A line is a
// little taller than its em, never shorter, and far from twice as tall.
TEST(TtfTextRasterizer, SizesArePointsAt96Dpi) {
  TtfTextRasterizer text;
  for (int points : {15, 26, 28}) {
    SCOPED_TRACE(points);
    TextMask mask = text.Render(FontSpec{"courier new", points, true}, "0");
    double em = points * 96.0 / 72.0;
    EXPECT_GE(mask.Height, em);
    EXPECT_LE(mask.Height, 1.4 * em);
    // A monospaced digit advances about six tenths of an em.
    EXPECT_NEAR(mask.Width, 0.6 * em, 0.1 * em);
  }
}

TEST(TtfTextRasterizer, BoldIsHeavier) {
  TtfTextRasterizer text;
  TextMask regular = text.Render(FontSpec{"courier new", 26, false}, "WWW");
  TextMask bold = text.Render(FontSpec{"courier new", 26, true}, "WWW");
  EXPECT_GT(TotalCoverage(bold), TotalCoverage(regular) * 5 / 4);
}

TEST(TtfTextRasterizer, EmptyTextIsAnEmptyMask) {
  TtfTextRasterizer text;
  const TextMask &mask = text.Render(FontSpec{"courier new", 15, true}, "");
  EXPECT_EQ(mask.Width, 0);
  EXPECT_TRUE(mask.Coverage.empty());
}

// Hands out one face whatever is asked, like a font system pointing at a
// file that turns out not to be a font.
class FixedResolver : public platform::FontResolver {
public:
  explicit FixedResolver(std::string file) : File(std::move(file)) {}
  std::optional<platform::FontFace> Resolve(const std::string &, bool) override {
    return platform::FontFace{File, 0, false};
  }
  std::string File;
};

TEST(TtfTextRasterizer, UnusableFontIsAPlatformErrorNamingIt) {
  TempDir dir;
  std::string noFonts = dir.File("no-fonts.conf");
  WriteBytes(noFonts, "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
  std::string notAFont = dir.File("not-a-font.ttf");
  WriteBytes(notAFont, "just some words\n");

  struct Case {
    const char *Name;
    std::function<std::unique_ptr<platform::FontResolver>()> Resolver;
  };
  const Case cases[] = {
      {"no font installed at all",
       [&] { return std::make_unique<platform::FontconfigResolver>(noFonts); }},
      {"resolved file is not a font", [&] { return std::make_unique<FixedResolver>(notAFont); }},
  };
  for (const Case &test : cases) {
    SCOPED_TRACE(test.Name);
    TtfTextRasterizer text(test.Resolver());
    try {
      text.Render(FontSpec{"courier new", 15, true}, "Kelmo");
      ADD_FAILURE() << "rendered without a usable font";
    } catch (const platform::PlatformError &error) {
      EXPECT_NE(std::string(error.what()).find("courier new"), std::string::npos) << error.what();
    }
  }
}

} // namespace
} // namespace kelmo::testing
