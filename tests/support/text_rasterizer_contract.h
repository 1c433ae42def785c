#pragma once

#include "platform/drawing/text_rasterizer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace kelmo::testing {

// One backend's text rasterizer, as the shared text rasterizer tests
// (text_rasterizer_test.cpp) take it. Each backend's test folder
// instantiates them with its own:
//   INSTANTIATE_TEST_SUITE_P(Gdi, TextRasterizerTest, ::testing::Values(TextRasterizerMaker{...}),
//                            TextRasterizerName);
struct TextRasterizerMaker {
  const char *Name;
  std::function<std::unique_ptr<platform::TextRasterizer>()> Make;
  // The face the backend picked for a font, for failure messages; empty
  // where the backend cannot tell.
  std::function<std::string(platform::TextRasterizer &, const platform::FontSpec &)> FaceName =
      nullptr;
};

class TextRasterizerTest : public ::testing::TestWithParam<TextRasterizerMaker> {
protected:
  std::string Face(platform::TextRasterizer &text, const platform::FontSpec &font) const {
    return GetParam().FaceName ? GetParam().FaceName(text, font) : std::string("(not told)");
  }
};

inline std::string TextRasterizerName(const ::testing::TestParamInfo<TextRasterizerMaker> &info) {
  return info.param.Name;
}

} // namespace kelmo::testing
