// GDI's text: the shared text rasterizer tests, and what only Windows refuses.
#include "backends/windows/text_rasterizer.h"
#include "platform/errors/platform_error.h"
#include "support/text_rasterizer_contract.h"

#include <gtest/gtest.h>

namespace kelmo::testing {
namespace {

using platform::FontSpec;
using windows::TextRasterizer;

INSTANTIATE_TEST_SUITE_P(Windows, TextRasterizerTest,
                         ::testing::Values(TextRasterizerMaker{
                             "Gdi", [] { return std::make_unique<windows::TextRasterizer>(); },
                             [](platform::TextRasterizer &text, const FontSpec &font) {
                               // The downcast holds because the maker above creates this very
                               // type; it reaches the GDI class's own FaceName.
                               return static_cast<windows::TextRasterizer &>(text).FaceName(font);
                             }}),
                         TextRasterizerName);

TEST(GdiTextRasterizer, AFontNameWindowsCannotTakeIsAPlatformErrorNamingIt) {
  windows::TextRasterizer text;
  // Forty letters are nine over the limit. The message must hold all forty, so a name cut to 31
  // would fail the search below.
  const std::string tooLong(40, 'x'); // face names hold 31 characters
  try {
    text.Render(FontSpec{tooLong, 15, true}, "Kelmo");
    // Reached only when Render returns normally. An exception of another type passes the catch,
    // and GoogleTest itself then fails the test.
    ADD_FAILURE() << "rendered with a face name Windows cannot hold";
  } catch (const platform::PlatformError &error) {
    EXPECT_NE(std::string(error.what()).find(tooLong), std::string::npos) << error.what();
  }
}

} // namespace
} // namespace kelmo::testing
