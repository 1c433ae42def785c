/*
 * Sends single keys to the form's key handler and checks the cursor, selection, frame mode, number
 * of redraws and pixels on the canvas. A table covers the arrows, Space and keys without an
 * action; separate tests cover the sound key and the new-game key. Each case builds a fresh form,
 * sets up the field and any selection, notes the redraw count and only then sends the key, so that
 * setup drawings are not counted.
 */
#include "support/game_expectations.h"
#include "support/test_form.h"

#include <gtest/gtest.h>

namespace kelmo::testing {
namespace {

namespace vk = platform::vk;
using platform::OpaquePixel;

// The strings count from 0 and the form's rows and columns from 1, so the balls are at (1, 1), (5,
// 5) and (9, 9). Those are the cells the cases put the cursor on to meet a ball.
const std::vector<std::string> Field = {
    "3........", //
    ".........", //
    ".........", //
    ".........", //
    "....5....", //
    ".........", //
    ".........", //
    ".........", //
    "........6", //
};

// The pixel on the top edge of a frame around field cell (row, col).
std::uint32_t FramePixel(const TestForm &t, int row, int col) {
  // The board has a border row and column around the field, so field cell (1, 1) is board cell (2,
  // 2); hence the + 1. The offsets 20 and 2 pick a point on the frame's top edge.
  return t.Canvas.Pixel(CellX(col + 1) + 20, CellY(row + 1) + 2);
}

struct KeyCase {
  const char *Name;
  int Key;
  int Row, Col;        // cursor before
  bool Selected;       // the ball at (5, 5) selected before the key
  // An arrow with nothing selected must leave mode 1, so its case starts at 2; with a ball
  // selected it must leave 2, so it starts at 1. A handler that forgot to set the mode would fail.
  int FrameModeBefore; // set against what the key should leave, where it acts
  int ExpectRow, ExpectCol;
  int ExpectNoSelection, ExpectFrameMode;
  int ExpectDraws;
};

TEST(FormKeyDown, CursorKeysSpaceAndOtherKeys) {
  const KeyCase cases[] = {
      {"Up on row 1 wraps to 9", vk::Up, 1, 4, false, 2, 9, 4, 1, 1, 1},
      {"Up inside", vk::Up, 6, 4, false, 2, 5, 4, 1, 1, 1},
      {"Down on row 9 wraps to 1", vk::Down, 9, 7, false, 2, 1, 7, 1, 1, 1},
      {"Down inside", vk::Down, 1, 7, false, 2, 2, 7, 1, 1, 1},
      {"Left on column 1 wraps to 9", vk::Left, 3, 1, false, 2, 3, 9, 1, 1, 1},
      {"Left inside", vk::Left, 3, 9, false, 2, 3, 8, 1, 1, 1},
      {"Right on column 9 wraps to 1", vk::Right, 2, 9, false, 2, 2, 1, 1, 1, 1},
      {"Right inside", vk::Right, 2, 1, false, 2, 2, 2, 1, 1, 1},
      {"arrow with a ball selected keeps both frames", vk::Right, 5, 5, true, 1, 5, 6, 0, 2, 1},
      {"arrow back onto the selected ball", vk::Up, 6, 5, true, 1, 5, 5, 0, 2, 1},
      {"arrow with a ball selected from the edge", vk::Down, 9, 5, true, 1, 1, 5, 0, 2, 1},
      {"Space on an empty cell", vk::Space, 2, 2, false, 2, 2, 2, 1, 1, 2},
      {"Space on a ball selects it", vk::Space, 9, 9, false, 1, 9, 9, 0, 2, 2},
      {"Space on another ball takes the selection", vk::Space, 1, 1, true, 1, 1, 1, 0, 2, 2},
      {"a letter only redraws", vk::A, 4, 4, false, 1, 4, 4, 1, 1, 1},
      {"a letter with a ball selected only redraws", vk::A, 4, 4, true, 2, 4, 4, 0, 2, 1},
      {"a letter applies no frame rule", vk::A, 4, 4, true, 1, 4, 4, 0, 1, 1},
      {"Enter only redraws", vk::Enter, 7, 3, false, 1, 7, 3, 1, 1, 1},
  };
  for (const KeyCase &c : cases) {
    SCOPED_TRACE(c.Name);
    TestForm t;
    t.Text.Recording = true;
    t.SetField(Field);
    if (c.Selected)
      t.PressCell(5, 5);
    // Set after PressCell, because selecting a ball changes the cursor and the frame mode itself
    // and would overwrite these values.
    t.Form.CursorRow = c.Row;
    t.Form.CursorCol = c.Col;
    t.Form.FrameMode = c.FrameModeBefore;
    const int drawsBefore = t.DrawScreens();

    t.Form.FormKeyDown(c.Key);

    EXPECT_EQ(t.Form.CursorRow, c.ExpectRow);
    EXPECT_EQ(t.Form.CursorCol, c.ExpectCol);
    EXPECT_EQ(t.Form.NoSelection, c.ExpectNoSelection);
    EXPECT_EQ(t.Form.FrameMode, c.ExpectFrameMode);
    EXPECT_EQ(t.DrawScreens() - drawsBefore, c.ExpectDraws);
    EXPECT_EQ(t.Field(), Field);
    EXPECT_TRUE(t.Player.Calls.empty());
    EXPECT_EQ(t.Form.SoundOn, 1);
    EXPECT_EQ(t.Form.Score, 0);

    // The yellow frame shows the selected ball in both-frames mode; the
    // white frame the cursor wherever the yellow one is not drawn over it.
    const bool showsMark = c.ExpectFrameMode == 2;
    // The mark is read after the key, since Space on another ball moves it. Where cursor and mark
    // share a cell, as after the arrow back to (5, 5), the yellow frame covers the white one.
    const bool onMark = showsMark && c.ExpectRow == t.Form.MarkRow && c.ExpectCol == t.Form.MarkCol;
    EXPECT_EQ(FramePixel(t, c.ExpectRow, c.ExpectCol),
              OpaquePixel(onMark ? platform::clYellow : platform::clWhite));
    if (showsMark)
      EXPECT_EQ(FramePixel(t, t.Form.MarkRow, t.Form.MarkCol), OpaquePixel(platform::clYellow));
    else
      EXPECT_NE(FramePixel(t, 5, 5), OpaquePixel(platform::clYellow));
  }
}

TEST(FormKeyDown, STogglesTheSoundAndItsPicture) {
  TestForm t;
  t.Text.Recording = true;
  t.SetField(Field);
  // Reads the canvas anew at each call, at a point inside the sound picture; picture 14 stands for
  // sound off and 15 for sound on.
  const auto soundPicture = [&] { return t.Canvas.Pixel(568 + 70, 295 + 20); };
  const int drawsBefore = t.DrawScreens();

  t.Form.FormKeyDown(vk::S);
  EXPECT_EQ(t.Form.SoundOn, 0);
  EXPECT_EQ(soundPicture(), OpaquePixel(PictureColor(14)));

  t.Form.FormKeyDown(vk::S);
  EXPECT_EQ(t.Form.SoundOn, 1);
  EXPECT_EQ(soundPicture(), OpaquePixel(PictureColor(15)));

  EXPECT_EQ(t.DrawScreens() - drawsBefore, 2);
  EXPECT_EQ(t.Field(), Field);
  EXPECT_TRUE(t.Player.Calls.empty());
}

TEST(FormKeyDown, F2StartsANewGameInTheMiddleOfOne) {
  TestForm t;
  t.Text.Recording = true;
  t.SetField(Field);
  // The score, the end of the game, the selection and the cursor are all moved away from their
  // starting values, so a field the new game fails to reset shows up.
  t.Form.Score = 42;
  t.Form.GameOver = 1;
  t.PressCell(5, 5);
  t.Form.CursorRow = 7;
  t.Form.CursorCol = 8;
  // Noted before the key, so that ExpectFreshGame can judge the reseeding against it.
  const int reseeds = t.Random.Reseeds;
  const int drawsBefore = t.DrawScreens();

  t.Form.FormKeyDown(vk::F2);

  ExpectFreshGame(t, reseeds);
  EXPECT_EQ(t.DrawScreens() - drawsBefore, 1);
  // No balls are queued here, so the test checks only the range of their number and that the field
  // is no longer the old one.
  const int balls = BallCount(t.Field());
  EXPECT_GE(balls, 1);
  EXPECT_LE(balls, 5);
  EXPECT_NE(t.Field(), Field);
  // The old selection frame is gone; the game-over picture too.
  EXPECT_NE(FramePixel(t, 5, 5), OpaquePixel(platform::clYellow));
  EXPECT_EQ(t.Canvas.Pixel(600, 450), OpaquePixel(platform::clBlack));
}

} // namespace
} // namespace kelmo::testing
