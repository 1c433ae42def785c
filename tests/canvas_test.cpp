/*
 * Draws on small canvases and compares every pixel with what the drawing rules demand, so a stray
 * pixel fails as surely as a missing one. The first test walks a table: each case holds a drawing
 * function and the pixels it must change, and runs on a fresh 8 by 8 canvas whose pen, brush and
 * font colours are set beforehand. Text there comes from a striped rasterizer, which makes glyph
 * and background pixels predictable. The second test uses the box rasterizer to check text
 * placement and clipping at the canvas edge.
 */
#include "platform/drawing/canvas.h"
#include "support/fakes.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace kelmo::testing {
namespace {

using platform::Canvas;
using platform::Color;

// Four different colours, so that a wrong pixel shows which tool painted it. They carry no alpha;
// comparisons pass them through OpaquePixel first.
constexpr Color Pen = 0xFF0000, Brush = 0x0000FF, Ink = 0x00FF00, Ground = 0x000000;

// Text as alternating columns: even columns fully covered, odd ones not at
// all, so both the glyph colour and the opaque background show.
class StripedTextRasterizer : public platform::TextRasterizer {
public:
  // Ignores the font and gives two columns per character: "ab" becomes a mask 4 wide and 3 high,
  // each row 255, 0, 255, 0. The result refers to the member Mask, so the next call overwrites it.
  const platform::TextMask &Render(const platform::FontSpec &, std::string_view text) override {
    Mask.Width = 2 * static_cast<int>(text.size());
    Mask.Height = 3;
    Mask.Coverage.clear();
    for (int y = 0; y < Mask.Height; ++y)
      for (int x = 0; x < Mask.Width; ++x)
        Mask.Coverage.push_back(x % 2 == 0 ? 255 : 0);
    return Mask;
  }
  platform::TextMask Mask;
};

// One colour throughout makes clipping easy to count: a 3 by 3 picture drawn at (-2, -1) keeps
// only its last column and lower two rows, which land on (0, 0) and (0, 1).
platform::Bitmap Solid(int width, int height, Color colour) {
  platform::Bitmap picture;
  picture.Assign(width, height,
                 std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height,
                                            platform::OpaquePixel(colour)));
  return picture;
}

struct PixelRuleCase {
  const char *Name;
  std::function<void(Canvas &)> Draw;
  // Keyed by x, then y.
  std::map<std::pair<int, int>, Color> Expected; // every other pixel stays Ground
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<PixelRuleCase> &PixelRuleCases() {
  static const std::vector<PixelRuleCase> cases = {
      {"horizontal segment stops short of its end",
       [](Canvas &c) {
         c.MoveTo(2, 3);
         // The start is drawn and the end is not: x runs from 2 to 5.
         c.LineTo(6, 3);
       },
       {{{2, 3}, Pen}, {{3, 3}, Pen}, {{4, 3}, Pen}, {{5, 3}, Pen}}},
      {"leftward and upward segments stop short of their ends",
       [](Canvas &c) {
         c.MoveTo(5, 2);
         c.LineTo(2, 2);
         // Moves the pen without drawing, so nothing may appear between (2, 2) and (7, 6).
         c.MoveTo(7, 6);
         c.LineTo(7, 3);
       },
       {{{5, 2}, Pen}, {{4, 2}, Pen}, {{3, 2}, Pen}, {{7, 6}, Pen}, {{7, 5}, Pen}, {{7, 4}, Pen}}},
      {"diagonal segment stops short of its end",
       [](Canvas &c) {
         c.MoveTo(1, 1);
         c.LineTo(4, 4);
       },
       {{{1, 1}, Pen}, {{2, 2}, Pen}, {{3, 3}, Pen}}},
      {"one-pixel segment, the empty-cell mark",
       [](Canvas &c) {
         c.MoveTo(5, 5);
         // With the end left out, a segment of length one paints just its start.
         c.LineTo(6, 5);
         c.MoveTo(5, 6);
         c.LineTo(6, 6);
       },
       {{{5, 5}, Pen}, {{5, 6}, Pen}}},
      {"closed four-segment outline has all its pixels",
       [](Canvas &c) {
         c.MoveTo(1, 1);
         // Each LineTo goes on from where the last one ended, and so paints the corner its
         // predecessor left out. The final end, (1, 1), was painted by the first segment, giving 3
         // + 2 + 3 + 2 = 10 pixels.
         c.LineTo(4, 1);
         c.LineTo(4, 3);
         c.LineTo(1, 3);
         c.LineTo(1, 1);
       },
       {{{1, 1}, Pen},
        {{2, 1}, Pen},
        {{3, 1}, Pen},
        {{4, 1}, Pen},
        {{4, 2}, Pen},
        {{4, 3}, Pen},
        {{3, 3}, Pen},
        {{2, 3}, Pen},
        {{1, 3}, Pen},
        {{1, 2}, Pen}}},
      {"rectangle covers x1..x2-1 by y1..y2-1, pen border, brush inside",
       [](Canvas &c) { c.Rectangle(1, 1, 5, 5); },
       {{{1, 1}, Pen},
        {{2, 1}, Pen},
        {{3, 1}, Pen},
        {{4, 1}, Pen},
        {{1, 2}, Pen},
        {{2, 2}, Brush},
        {{3, 2}, Brush},
        {{4, 2}, Pen},
        {{1, 3}, Pen},
        {{2, 3}, Brush},
        {{3, 3}, Brush},
        {{4, 3}, Pen},
        {{1, 4}, Pen},
        {{2, 4}, Pen},
        {{3, 4}, Pen},
        {{4, 4}, Pen}}},
      {"text is drawn on an opaque brush-coloured background",
       [](Canvas &c) { c.TextOut(2, 1, "ab"); },
       {{{2, 1}, Ink},
        {{3, 1}, Brush},
        {{4, 1}, Ink},
        {{5, 1}, Brush},
        {{2, 2}, Ink},
        {{3, 2}, Brush},
        {{4, 2}, Ink},
        {{5, 2}, Brush},
        {{2, 3}, Ink},
        {{3, 3}, Brush},
        {{4, 3}, Ink},
        {{5, 3}, Brush}}},
      {"picture hanging over the top-left corner is clipped",
       [](Canvas &c) { c.Draw(-2, -1, Solid(3, 3, 0x123456)); },
       {{{0, 0}, 0x123456}, {{0, 1}, 0x123456}}},
      {"picture hanging over the bottom-right corner is clipped",
       [](Canvas &c) { c.Draw(6, 6, Solid(5, 5, 0x123456)); },
       {{{6, 6}, 0x123456}, {{7, 6}, 0x123456}, {{6, 7}, 0x123456}, {{7, 7}, 0x123456}}},
      {"picture wholly outside draws nothing",
       [](Canvas &c) { c.Draw(8, -3, Solid(2, 2, 0x123456)); },
       {}},
      {"empty picture draws nothing", [](Canvas &c) { c.Draw(1, 1, platform::Bitmap()); }, {}},
  };
  return cases;
}

TEST(Canvas, PixelRules) {
  for (const PixelRuleCase &test : PixelRuleCases()) {
    SCOPED_TRACE(test.Name);
    StripedTextRasterizer text;
    Canvas canvas(8, 8, text);
    canvas.PenColor = Pen;
    canvas.BrushColor = Brush;
    canvas.Font.Colour = Ink;
    test.Draw(canvas);
    for (int y = 0; y < canvas.Height(); ++y)
      for (int x = 0; x < canvas.Width(); ++x) {
        // A pixel missing from the map must still be Ground, which is how overdrawing is caught.
        auto expected = test.Expected.find({x, y});
        Color colour = expected == test.Expected.end() ? Ground : expected->second;
        EXPECT_EQ(canvas.Pixel(x, y), platform::OpaquePixel(colour)) << "at " << x << ", " << y;
      }
  }
}

// The box rasterizer makes each character Size wide and 2 * Size high, so
// the text's extent shows where TextOut lands and that it is clipped.
TEST(Canvas, TextLandsAtItsTopLeftCornerAndIsClipped) {
  BoxTextRasterizer text;
  Canvas canvas(10, 10, text);
  canvas.Font.Colour = Ink;
  canvas.Font.Size = 2;
  canvas.TextOut(7, 5, "ab"); // 4 wide, 4 high: reaches past the right edge
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) {
      // The text spans x 7 to 10 and y 5 to 8. Column 10 is off the canvas and x stops at 9 here,
      // so no right bound is needed.
      bool inside = x >= 7 && y >= 5 && y < 9;
      EXPECT_EQ(canvas.Pixel(x, y), platform::OpaquePixel(inside ? Ink : Ground))
          << "at " << x << ", " << y;
    }
}

} // namespace
} // namespace kelmo::testing
