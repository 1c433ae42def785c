/*
 * Presses the mouse at chosen pixels through FormMouseDown and checks both what each press does
 * and what it leaves alone. The table test repeats its positions for four button values, on a
 * fresh TestForm each time, so no case inherits another's state. Form values, canvas changes,
 * player calls and a caught ProcessEnded together tell which effect took place. The second test
 * keeps one form for two presses, because there the carried-over state matters.
 */
#include "support/game_expectations.h"
#include "support/test_form.h"

#include <gtest/gtest.h>

namespace kelmo::testing {
namespace {

using platform::MouseButton;
using platform::OpaquePixel;

enum class Effect { Nothing, NewGame, Sound, Exit, Pick };

struct PressCase {
  int X, Y;
  Effect Expect;
  int Row = 0, Col = 0; // the picked field cell, 1 to 9
};

// A game in progress: a ball selected at (5, 5), a score, sound on. The
// field's edge cells hold balls at (1, 1) and (9, 9), so a press there
// selects; presses on empty edge cells are moves the walled-in selected
// ball cannot make.
const std::vector<std::string> Field = {
    "2........", //
    ".........", //
    ".........", //
    "....3....", //
    "...353...", //
    "....3....", //
    ".........", //
    ".........", //
    "........4", //
};

TEST(FormMouseDown, ButtonsFieldAndEverythingElseForEveryMouseButton) {
  // Positions sit on both sides of the areas' edges. The field takes x from 32 to 535 and y from
  // 27 to 530, which is 504 pixels or nine cells of 56 each way, so x = 535 still picks column 9
  // and 536 picks nothing.
  const PressCase cases[] = {
      {570, 231, Effect::NewGame},
      {714, 279, Effect::NewGame},
      {569, 240, Effect::Nothing},
      {715, 250, Effect::Nothing},
      {569, 296, Effect::Sound},
      {714, 339, Effect::Sound},
      {568, 300, Effect::Nothing},
      {600, 340, Effect::Nothing},
      {588, 351, Effect::Exit},
      {693, 399, Effect::Exit},
      {587, 360, Effect::Nothing},
      {694, 360, Effect::Nothing},
      // Just above and below each button.
      {640, 230, Effect::Nothing},
      {640, 280, Effect::Nothing},
      {640, 295, Effect::Nothing},
      {640, 340, Effect::Nothing},
      {640, 350, Effect::Nothing},
      {640, 400, Effect::Nothing},
      {31, 40, Effect::Nothing},
      {32, 40, Effect::Pick, 1, 1},
      {535, 40, Effect::Pick, 1, 9},
      {536, 40, Effect::Nothing},
      {520, 26, Effect::Nothing},
      {520, 27, Effect::Pick, 1, 9},
      {520, 530, Effect::Pick, 9, 9},
      {520, 531, Effect::Nothing},
      {40, 530, Effect::Pick, 9, 1},
      {0, 0, Effect::Nothing},
      {736, 585, Effect::Nothing},
      {560, 560, Effect::Nothing},
      {700, 500, Effect::Nothing},
  };
  for (MouseButton button :
       {MouseButton::Left, MouseButton::Right, MouseButton::Middle, MouseButton::Other})
    for (const PressCase &c : cases) {
      SCOPED_TRACE(::testing::Message() << "button " << static_cast<int>(button) << " at (" << c.X
                                        << ", " << c.Y << ")");
      TestForm t;
      t.SetField(Field);
      t.Form.Score = 30;
      t.PressCell(5, 5);
      // Takes whatever the selection drew, so that the check after the press answers for the press
      // alone.
      t.Canvas.TakeChanges();
      const int reseeds = t.Random.Reseeds;

      bool ended = false;
      // Exit arrives as an exception; catching it lets the remaining checks and cases run.
      try {
        t.Form.FormMouseDown(button, c.X, c.Y);
      } catch (const ProcessEnded &end) {
        ended = true;
        EXPECT_EQ(end.Status, 0);
      }

      EXPECT_EQ(ended, c.Expect == Effect::Exit);
      EXPECT_EQ(t.Canvas.TakeChanges(), c.Expect != Effect::Nothing);
      EXPECT_EQ(t.Form.SoundOn, c.Expect == Effect::Sound ? 0 : 1);
      if (c.Expect == Effect::Sound) {
        EXPECT_EQ(t.Canvas.Pixel(640, 320), OpaquePixel(PictureColor(14)));
      }

      if (c.Expect == Effect::NewGame) {
        ExpectFreshGame(t, reseeds);
        // Field holds seven balls and a new game places five, so the two differ whatever numbers
        // are drawn.
        EXPECT_NE(t.Field(), Field);
        continue;
      }
      EXPECT_EQ(t.Field(), Field);
      EXPECT_EQ(t.Form.Score, 30);
      EXPECT_EQ(t.Random.Reseeds, reseeds);

      if (c.Expect == Effect::Pick) {
        EXPECT_EQ(t.Form.CursorRow, c.Row);
        EXPECT_EQ(t.Form.CursorCol, c.Col);
        // Row and Col count from 1, the strings from 0. Cell (9, 1) is empty, so picking it leaves
        // NoSelection at 1, while the ball at (9, 9) leaves 0.
        const bool ball = Field[c.Row - 1][c.Col - 1] != '.';
        EXPECT_EQ(t.Form.NoSelection, ball ? 0 : 1);
        if (ball) {
          EXPECT_EQ(t.Form.MarkRow, c.Row);
          EXPECT_EQ(t.Form.MarkCol, c.Col);
        }
      } else {
        // Still the state left by the selection of the ball at (5, 5).
        EXPECT_EQ(t.Form.NoSelection, 0);
        EXPECT_EQ(t.Form.CursorRow, 5);
        EXPECT_EQ(t.Form.CursorCol, 5);
        // SelRow and SelCol count the border as well, so field cell 5 is 6 here.
        EXPECT_EQ(t.Form.SelRow, 6);
        EXPECT_EQ(t.Form.SelCol, 6);
        EXPECT_EQ(t.Form.FrameMode, 2);
      }
      if (c.Expect != Effect::Exit &&
          !(c.Expect == Effect::Pick && Field[c.Row - 1][c.Col - 1] == '.')) {
        EXPECT_TRUE(t.Player.Calls.empty());
      }
    }
}

TEST(FormMouseDown, TwoSoundPressesRestoreTheSetting) {
  TestForm t;
  t.SetField(Field);
  // Sound starts on, so the first press must give 0 and the second 1.
  for (int soundOn : {0, 1}) {
    t.Form.FormMouseDown(MouseButton::Left, 600, 310);
    EXPECT_EQ(t.Form.SoundOn, soundOn);
    EXPECT_EQ(t.Canvas.Pixel(640, 320), OpaquePixel(PictureColor(soundOn ? 15 : 14)));
  }
}

} // namespace
} // namespace kelmo::testing
