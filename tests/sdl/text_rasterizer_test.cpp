// SDL_ttf's text: the shared text rasterizer tests, and fonts the desktop's
// font system cannot give.
#include "backends/sdl/text_rasterizer.h"
#include "os/linux/fontconfig_resolver.h"
#include "platform/errors/platform_error.h"
#include "support/media_files.h"
#include "support/temp_dir.h"
#include "support/text_rasterizer_contract.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace kelmo::testing {
namespace {

using platform::FontSpec;
using sdl::TextRasterizer;

INSTANTIATE_TEST_SUITE_P(Desktop, TextRasterizerTest,
                         ::testing::Values(TextRasterizerMaker{
                             "Ttf", [] { return std::make_unique<sdl::TextRasterizer>(); }}),
                         TextRasterizerName);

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
    sdl::TextRasterizer text(test.Resolver());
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
