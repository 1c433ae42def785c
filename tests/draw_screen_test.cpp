/*
 * Sets a form's board, cursor, selection, score and switches, calls DrawScreen and reads the
 * canvas back pixel by pixel. The checks take each picture to be one plain colour, PictureColor of
 * its index, so a single pixel tells which picture covers it. Where a test must show that
 * something was left alone, it fills the canvas with Backdrop before drawing. Frames are judged
 * through the set of colours found along a rectangle.
 */
#include "support/test_form.h"

#include <gtest/gtest.h>

#include <set>

namespace kelmo::testing {
namespace {

using platform::OpaquePixel;

constexpr platform::Color Backdrop = 0x3C5A78; // what was on the window before

// The colours found on the outline of the rectangle (x1, y1)-(x2, y2),
// corners included.
std::set<std::uint32_t> OutlineColours(const platform::Canvas &canvas, int x1, int y1, int x2,
                                       int y2) {
  // A set with one element proves that the whole outline has that colour; a gap or a stray pixel
  // would add a second one.
  std::set<std::uint32_t> colours;
  for (int x = x1; x <= x2; ++x) {
    colours.insert(canvas.Pixel(x, y1));
    colours.insert(canvas.Pixel(x, y2));
  }
  for (int y = y1; y <= y2; ++y) {
    colours.insert(canvas.Pixel(x1, y));
    colours.insert(canvas.Pixel(x2, y));
  }
  return colours;
}

// The colours of the frame square around field cell (row, col), 1 to 9, at
// the given distance from the frame line (-1 outside, 0 on it, 1 inside).
std::set<std::uint32_t> FrameColours(const platform::Canvas &canvas, int row, int col,
                                     int distance) {
  // Field cells count from 1 but CellX and CellY have the border at 1, hence the + 1. The frame
  // line runs from offset 2 to 54 in the cell; distance -1 widens that to 1 to 55, and distance 1
  // narrows it to 3 to 53.
  int x = CellX(col + 1), y = CellY(row + 1);
  return OutlineColours(canvas, x + 2 + distance, y + 2 + distance, x + 54 - distance,
                        y + 54 - distance);
}

const std::set<std::uint32_t> White{OpaquePixel(platform::clWhite)};
const std::set<std::uint32_t> Yellow{OpaquePixel(platform::clYellow)};
const std::set<std::uint32_t> EmptyCellPicture{OpaquePixel(PictureColor(0))};

TEST(DrawScreen, DrawsTheDoubleFrameAroundTheField) {
  TestForm t;
  t.ClearBoard();
  t.Canvas.PenColor = platform::clWhite; // as a new game and every drawing leave it
  t.Form.DrawScreen();
  const std::set<std::uint32_t> black{OpaquePixel(platform::clBlack)};
  EXPECT_EQ(OutlineColours(t.Canvas, 20, 15, 547, 543), White);
  EXPECT_EQ(OutlineColours(t.Canvas, 19, 14, 548, 544), White);
  // Black directly inside and outside the two white outlines shows that the frame is exactly two
  // pixels thick.
  EXPECT_EQ(OutlineColours(t.Canvas, 21, 16, 546, 542), black);
  EXPECT_EQ(OutlineColours(t.Canvas, 18, 13, 549, 545), black);
}

TEST(DrawScreen, MarksEveryEmptyCellAndNoBall) {
  TestForm t;
  t.SetField({
      "2.......7",
      ".3.....6.",
      "..4...5..",
      "...5.4...",
      "....6....",
      "...7.2...",
      "..3...4..",
      ".5.....6.",
      "7.......2",
  });
  t.Form.CursorRow = t.Form.CursorCol = 5; // its frame stays clear of the marks
  t.Form.DrawScreen();
  const auto field = t.Field();
  const auto white = OpaquePixel(platform::clWhite);
  // Board indices 2 to 10 are the nine field rows and columns, so index 2 reads string position 0.
  for (int r = 2; r <= 10; ++r)
    for (int c = 2; c <= 10; ++c) {
      SCOPED_TRACE(::testing::Message() << "cell " << r << "," << c);
      char cell = field[r - 2][c - 2];
      // An empty cell shows picture 0 and a ball the picture of its own digit, so '7' expects
      // picture 7.
      auto picture = OpaquePixel(PictureColor(cell == '.' ? 0 : cell - '0'));
      int x = CellX(c), y = CellY(r);
      EXPECT_EQ(t.Canvas.Pixel(x, y), picture);
      EXPECT_EQ(t.Canvas.Pixel(x + 55, y + 55), picture);
      // The mark of an empty cell is white at offsets (27, 27) and (27, 28). In a cell with a ball
      // the same two pixels must still show the ball's picture.
      for (int dy : {27, 28})
        EXPECT_EQ(t.Canvas.Pixel(x + 27, y + dy), cell == '.' ? white : picture) << dy;
      // The mark is exactly two pixels.
      for (auto [dx, dy] : {std::pair{26, 27}, {28, 27}, {26, 28}, {28, 28}, {27, 26}, {27, 29}})
        EXPECT_EQ(t.Canvas.Pixel(x + dx, y + dy), picture) << dx << "," << dy;
    }
}

TEST(DrawScreen, DrawsTheCursorAndSelectionFrames) {
  struct Case {
    const char *Name;
    int FrameMode, NoSelection, CursorRow, CursorCol, MarkRow, MarkCol;
    std::set<std::uint32_t> AtCursor, AtMark;
    int FrameModeAfter;
  } cases[] = {
      {"cursor frame only", 1, 1, 4, 7, 6, 3, White, EmptyCellPicture, 1},
      {"both frames", 2, 0, 4, 7, 6, 3, White, Yellow, 2},
      {"both on one cell, yellow drawn last", 2, 0, 6, 3, 6, 3, Yellow, Yellow, 2},
      {"cursor onto the selected ball", 1, 0, 6, 3, 6, 3, Yellow, Yellow, 2},
      {"cursor onto the old mark, nothing selected", 1, 1, 6, 3, 6, 3, White, White, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    TestForm t;
    t.ClearBoard();
    t.Form.FrameMode = c.FrameMode;
    t.Form.NoSelection = c.NoSelection;
    t.Form.CursorRow = c.CursorRow;
    t.Form.CursorCol = c.CursorCol;
    t.Form.MarkRow = c.MarkRow;
    t.Form.MarkCol = c.MarkCol;
    t.Form.DrawScreen();
    // DrawScreen changes FrameMode itself: with the cursor on the mark and NoSelection 0 it goes
    // from 1 to 2 and the frame turns yellow. With NoSelection 1 the same position keeps mode 1
    // and a white frame.
    EXPECT_EQ(t.Form.FrameMode, c.FrameModeAfter);
    EXPECT_EQ(FrameColours(t.Canvas, c.CursorRow, c.CursorCol, 0), c.AtCursor);
    EXPECT_EQ(FrameColours(t.Canvas, c.MarkRow, c.MarkCol, 0), c.AtMark);
    // A frame is one pixel wide.
    for (int distance : {-1, 1}) {
      EXPECT_EQ(FrameColours(t.Canvas, c.CursorRow, c.CursorCol, distance), EmptyCellPicture);
      EXPECT_EQ(FrameColours(t.Canvas, c.MarkRow, c.MarkCol, distance), EmptyCellPicture);
    }
  }
}

TEST(DrawScreen, KeepsBothFramesOnceTheCursorLeavesTheSelectedBall) {
  TestForm t;
  t.ClearBoard();
  t.Form.NoSelection = 0;
  t.Form.MarkRow = t.Form.CursorRow = 2;
  t.Form.MarkCol = t.Form.CursorCol = 8;
  t.Form.DrawScreen();
  // The drawing before this had the cursor on the selected ball, which leaves FrameMode at 2.
  // Moving one column on must not take it back, or the yellow frame would be lost.
  t.Form.CursorCol = 9;
  t.Form.DrawScreen();
  EXPECT_EQ(t.Form.FrameMode, 2);
  EXPECT_EQ(FrameColours(t.Canvas, 2, 9, 0), White);
  EXPECT_EQ(FrameColours(t.Canvas, 2, 8, 0), Yellow);
}

TEST(DrawScreen, ShowsTheSoundSwitchAndTheGameOverArea) {
  struct Case {
    // SoundOn 1 shows picture 15 and 0 shows picture 14. GameOver 1 puts picture 13 in the area
    // that is otherwise painted black.
    int SoundOn, GameOver;
    int SoundPicture;
    platform::Color GameOverArea;
  } cases[] = {
      {1, 0, 15, platform::clBlack},
      {0, 1, 14, PictureColor(13)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(::testing::Message() << "SoundOn " << c.SoundOn << ", GameOver " << c.GameOver);
    TestForm t;
    t.ClearBoard();
    t.Form.SoundOn = c.SoundOn;
    t.Form.GameOver = c.GameOver;
    t.Canvas.Fill(Backdrop);
    t.Form.DrawScreen();
    for (auto [x, y] : {std::pair{568, 295}, {714, 339}})
      EXPECT_EQ(t.Canvas.Pixel(x, y), OpaquePixel(PictureColor(c.SoundPicture)));
    // The area x 574..714, y 420..549 and nothing around it.
    for (auto [x, y] : {std::pair{574, 420}, {714, 420}, {574, 549}, {714, 549}, {640, 480}})
      EXPECT_EQ(t.Canvas.Pixel(x, y), OpaquePixel(c.GameOverArea)) << x << "," << y;
    // The nearest pixels outside the area, one for each side: column 573, column 715, row 419 and
    // row 550.
    for (auto [x, y] : {std::pair{573, 420}, {715, 549}, {574, 419}, {714, 550}})
      EXPECT_EQ(t.Canvas.Pixel(x, y), OpaquePixel(Backdrop)) << x << "," << y;
  }
}

TEST(DrawScreen, PutsThePanelPicturesInTheirPlaces) {
  // Each picture at its own size, its top-left corner at the given point: its
  // corners show it and the pixels just outside them show what was there.
  struct Case {
    int Picture, X, Y;
  } cases[] = {
      {8, 569, 230}, // new game
      {9, 587, 350}, // exit
      {10, 589, 87}, {11, 560, 16}, {12, 588, 143},
  };
  TestForm t;
  t.ClearBoard();
  t.Canvas.Fill(Backdrop);
  t.Form.DrawScreen();
  for (const Case &c : cases) {
    SCOPED_TRACE(::testing::Message() << "picture " << c.Picture);
    const platform::Bitmap &picture = t.Form.Pictures[c.Picture];
    // These are the last column and row the picture covers, hence the - 1; right + 1 and bottom +
    // 1 are the first ones outside it.
    int right = c.X + picture.GetWidth() - 1, bottom = c.Y + picture.GetHeight() - 1;
    for (auto [x, y] : {std::pair{c.X, c.Y}, {right, c.Y}, {c.X, bottom}, {right, bottom}})
      EXPECT_EQ(t.Canvas.Pixel(x, y), OpaquePixel(PictureColor(c.Picture))) << x << "," << y;
    for (auto [x, y] :
         {std::pair{c.X - 1, c.Y}, {c.X, c.Y - 1}, {right + 1, bottom}, {right, bottom + 1}})
      EXPECT_EQ(t.Canvas.Pixel(x, y), OpaquePixel(Backdrop)) << x << "," << y;
  }
}

TEST(DrawScreen, RightAlignsTheScoreOnPurple) {
  struct Case {
    int Score;
    std::string Text;
    int X;
  } cases[] = {{0, "0", 631}, {12345, "12345", 595}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Score);
    TestForm t;
    t.ClearBoard();
    t.Text.Ink = 0; // text boxes show only the brush behind them
    t.Form.Score = c.Score;
    // A text that does not match either score, so the check after drawing shows that DrawScreen
    // renews ColorText from Score.
    t.Form.ColorText = "3";
    t.Form.DrawScreen();
    EXPECT_EQ(t.Form.ColorText, c.Text);
    // A box of 26 pixels per character, 52 high, from (640 - 9n, 152).
    const auto purple = OpaquePixel(platform::clPurple);
    // One character gives a box from 631 to 656, five give 595 to 724; the rows are 152 to 203 for
    // both.
    int right = c.X + 26 * static_cast<int>(c.Text.size()) - 1;
    EXPECT_EQ(t.Canvas.Pixel(c.X, 152), purple);
    EXPECT_EQ(t.Canvas.Pixel(right, 203), purple);
    // Left of and above the box lies picture 12, so its colour is expected there. To the right and
    // below, the test only asks that the purple has ended.
    EXPECT_EQ(t.Canvas.Pixel(c.X - 1, 152), OpaquePixel(PictureColor(12)));
    EXPECT_EQ(t.Canvas.Pixel(c.X, 151), OpaquePixel(PictureColor(12)));
    EXPECT_NE(t.Canvas.Pixel(right + 1, 152), purple);
    EXPECT_NE(t.Canvas.Pixel(right, 204), purple);
  }
}

TEST(DrawScreen, DrawsTheSameScreenTwiceInARow) {
  TestForm t;
  t.SetField({"", "..5", "", "....2"});
  t.Form.Score = 1234;
  t.Form.NoSelection = 0;
  // Row 2, column 3 holds the 5, so the cursor stands on the selected ball. That is the case in
  // which a drawing can change FrameMode, and the second drawing must look the same even so.
  t.Form.MarkRow = t.Form.CursorRow = 2;
  t.Form.MarkCol = t.Form.CursorCol = 3;
  // The pen and brush as a game in progress has them.
  t.Canvas.PenColor = platform::clWhite;
  t.Canvas.BrushColor = platform::clBlack;
  t.Form.DrawScreen();
  // A copy, not a reference: the second drawing overwrites the canvas and would otherwise be
  // compared with itself.
  const std::vector<std::uint32_t> first = t.Canvas.Pixels();
  t.Form.DrawScreen();
  EXPECT_TRUE(t.Canvas.Pixels() == first);
  EXPECT_EQ(t.Form.ColorText, "1234");
}

TEST(DrawScreen, LeavesWhitePenBlackBrushAndFontSize15) {
  TestForm t;
  t.ClearBoard();
  t.Form.GameOver = 1; // skips the black rectangle, the last pen change
  t.Form.FrameMode = 2;
  // Pen, brush and font size all start at values other than those expected afterwards, so the test
  // passes only if DrawScreen sets them itself.
  t.Canvas.PenColor = platform::clYellow;
  t.Canvas.BrushColor = platform::clPurple;
  t.Canvas.Font.Size = 28;
  t.Text.Recording = true;
  t.Form.DrawScreen();
  EXPECT_EQ(t.Canvas.PenColor, platform::clWhite);
  EXPECT_EQ(t.Canvas.BrushColor, platform::clBlack);
  EXPECT_EQ(t.Canvas.Font.Size, 15);
  // The credit line in size 15, then the score in 26.
  ASSERT_EQ(t.Text.Rendered.size(), 2u);
  // The font was at 28 before the call, so DrawScreen has to choose 15 ahead of the credit line,
  // and again after the score, which it writes in 26.
  EXPECT_EQ(t.Text.Rendered[0].Size, 15);
  EXPECT_EQ(t.Text.Rendered[1].Size, 26);
  EXPECT_EQ(t.Text.Rendered[1].Text, "0");
}

TEST(DrawScreen, WritesTheCreditLineUnderTheField) {
  TestForm t;
  t.ClearBoard();
  t.Canvas.Font.Colour = platform::clWhite;
  t.Form.DrawScreen();
  // The text box starts at (26, 552), and its 30 rows end at 581. The pixels to the left and above
  // must stay black.
  EXPECT_EQ(t.Canvas.Pixel(26, 552), OpaquePixel(platform::clWhite));
  EXPECT_EQ(t.Canvas.Pixel(26, 581), OpaquePixel(platform::clWhite)); // 30 high at size 15
  EXPECT_EQ(t.Canvas.Pixel(25, 552), OpaquePixel(platform::clBlack));
  EXPECT_EQ(t.Canvas.Pixel(26, 551), OpaquePixel(platform::clBlack));
}

TEST(DrawScreen, DrawsNothingOnCellsWithoutABallOrEmptyCode) {
  for (const char *code : {"09", "", "19"}) {
    SCOPED_TRACE(::testing::Message() << '"' << code << '"');
    TestForm t;
    t.ClearBoard();
    t.Form.Board[6][6] = code;
    t.Canvas.Fill(Backdrop);
    t.Form.DrawScreen();
    std::set<std::uint32_t> colours;
    // Both loops run up to the start of the next cell rather than to the picture's last pixel at
    // offset 55, so the check covers the full step from cell to cell.
    for (int y = CellY(6); y < CellY(7); ++y)
      for (int x = CellX(6); x < CellX(7); ++x)
        colours.insert(t.Canvas.Pixel(x, y));
    EXPECT_EQ(colours, std::set<std::uint32_t>{OpaquePixel(Backdrop)});
  }
  // Nor does the border: its bottom right corner cell is on the window.
  TestForm t;
  t.ClearBoard();
  t.Canvas.Fill(Backdrop);
  t.Form.DrawScreen();
  int x = CellX(11), y = CellY(11);
  // The first two offsets are where an empty field cell would carry its white mark.
  for (auto [dx, dy] : {std::pair{27, 27}, {27, 28}, {4, 40}, {20, 54}})
    EXPECT_EQ(t.Canvas.Pixel(x + dx, y + dy), OpaquePixel(Backdrop)) << dx << "," << dy;
}

} // namespace
} // namespace kelmo::testing
