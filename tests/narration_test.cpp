// The game told in words: the sentences the narration says after each
// handler, from small boards played through the form's own handlers.
#include "narration/cue_meaning.h"
#include "support/narrated_test_form.h"
#include "support/test_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kelmo::testing {
namespace {

namespace vk = platform::vk;

using Action = std::function<void(NarratedTestForm &)>;
Action Key(int key) {
  return [key](NarratedTestForm &t) { t.Narrated.FormKeyDown(key); };
}
Action Press(int row, int col) {
  return [row, col](NarratedTestForm &t) { t.PressCell(row, col); };
}
// Balls the next spawning places, each (row, colour, column), 1 to 9.
struct Ball {
  int Row, Colour, Col;
};
Action WithBalls(std::vector<Ball> balls, Action then) {
  return [balls, then](NarratedTestForm &t) {
    for (const Ball &ball : balls)
      QueueBall(t.Random, ball.Row - 1, ball.Colour, ball.Col - 1);
    then(t);
  };
}

struct Step {
  Action Do;
  std::vector<std::string> Said;
};

struct Case {
  const char *Name;
  std::vector<std::string> Field;
  std::vector<Step> Steps;
};

// A full board but for row 9's last three cells, whose colours make no run
// anywhere: each row repeats three colours, each column and diagonal more.
std::vector<std::string> AlmostFull() {
  std::vector<std::string> rows;
  for (int r = 0; r < 9; ++r) {
    std::string row;
    for (int c = 0; c < 9; ++c)
      row += static_cast<char>('2' + (r + 2 * c) % 6);
    rows.push_back(row);
  }
  rows[8].replace(6, 3, "...");
  return rows;
}

TEST(Narration, TellsEachHandlerInOrderOfImportance) {
  const Case cases[] = {
      {"the cursor frame on each colour and on an empty cell",
       {".234567.."},
       {{Key(vk::Right), {"Row 1, column 2: red ball, triangle mark."}},
        {Key(vk::Right), {"Row 1, column 3: green ball, plus mark."}},
        {Key(vk::Right), {"Row 1, column 4: blue ball, ring mark."}},
        {Key(vk::Right), {"Row 1, column 5: yellow ball, square mark."}},
        {Key(vk::Right), {"Row 1, column 6: sky blue ball, diamond mark."}},
        {Key(vk::Right), {"Row 1, column 7: purple ball, two bars mark."}},
        {Key(vk::Right), {"Row 1, column 8: empty."}},
        {Key(vk::Down), {"Row 2, column 8: empty."}},
        {Key(vk::Enter), {}}}},
      {"selection and reselection",
       {"23......."},
       {{Key(vk::Space), {"Selected: red ball, triangle mark, row 1, column 1."}},
        {Key(vk::Space), {}},
        {Key(vk::Right), {"Row 1, column 2: green ball, plus mark."}},
        {Key(vk::Space), {"Selected: green ball, plus mark, row 1, column 2."}},
        {Press(1, 1), {"Selected: red ball, triangle mark, row 1, column 1."}}}},
      {"a move and the three new balls",
       {"2........"},
       {{Key(vk::Space), {"Selected: red ball, triangle mark, row 1, column 1."}},
        {WithBalls({{5, 4, 5}, {9, 7, 1}, {1, 6, 9}}, Press(1, 3)),
         {"Red ball, triangle mark, moved to row 1, column 3.",
          "New balls: blue ball, ring mark, at row 5, column 5; purple ball, two bars mark, at "
          "row 9, column 1; sky blue ball, diamond mark, at row 1, column 9."}}}},
      {"a refusal, told again when repeated",
       {"23.......", "4........"},
       {{Press(1, 1), {"Selected: red ball, triangle mark, row 1, column 1."}},
        {Press(1, 4), {"No way to that cell.", "Row 1, column 4: empty.", "No ball selected."}},
        {Press(1, 1), {"Selected: red ball, triangle mark, row 1, column 1."}},
        {Press(1, 4), {"No way to that cell.", "Row 1, column 4: empty.", "No ball selected."}},
        {Press(1, 1), {"Selected: red ball, triangle mark, row 1, column 1."}},
        {Key(vk::Down), {"Row 2, column 1: blue ball, ring mark."}},
        {Key(vk::Right), {"Row 2, column 2: empty."}},
        {Key(vk::Space), {"No way to that cell.", "No ball selected."}}}},
      {"a run of five",
       {"2222.....", "....2...."},
       {{Press(2, 5), {"Selected: red ball, triangle mark, row 2, column 5."}},
        {Press(1, 5),
         {"Red ball, triangle mark, moved to row 1, column 5.",
          "Red run of 5 balls removed, 10 points.", "Score 10."}}}},
      {"two runs crossing at the ball that arrived",
       {"2222.....", "....2....", "....2....", "....2....", "....2....", ".........", ".........",
        ".........", "........2"},
       {{Press(9, 9), {"Selected: red ball, triangle mark, row 9, column 9."}},
        {Press(1, 5),
         {"Red ball, triangle mark, moved to row 1, column 5.",
          "Red run of 5 balls removed, 10 points.", "Red run of 5 balls removed, 10 points.",
          "Score 20."}}}},
      {"a new ball completes a run, and the next falls where it was",
       {".........", ".........", ".........", ".........", "2222.....", ".........", ".........",
        ".........", "........4"},
       {{Press(9, 9), {"Selected: blue ball, ring mark, row 9, column 9."}},
        {WithBalls({{5, 2, 5}, {5, 3, 1}, {2, 5, 2}}, Press(9, 8)),
         {"Blue ball, ring mark, moved to row 9, column 8.",
          "New balls: red ball, triangle mark, at row 5, column 5; green ball, plus mark, at row "
          "5, column 1; yellow ball, square mark, at row 2, column 2.",
          "Red run of 5 balls removed, 10 points.", "Score 10."}}}},
      {"the board fills: game over",
       AlmostFull(),
       {{Press(8, 9), {"Selected: purple ball, two bars mark, row 8, column 9."}},
        {WithBalls({{9, 2, 7}, {9, 3, 8}, {8, 4, 9}}, Press(9, 9)),
         {"Purple ball, two bars mark, moved to row 9, column 9.",
          "New balls: red ball, triangle mark, at row 9, column 7; green ball, plus mark, at row "
          "9, column 8; blue ball, ring mark, at row 8, column 9.",
          "!Game over, the board is full. Final score 0. Press F2 for a new game."}}}},
      {"a new game",
       {"2........"},
       {{Key(vk::Down), {"Row 2, column 1: empty."}},
        {WithBalls({{1, 2, 1}, {2, 3, 2}, {3, 4, 3}, {4, 5, 4}, {5, 6, 5}}, Key(vk::F2)),
         {"New balls: red ball, triangle mark, at row 1, column 1; green ball, plus mark, at row "
          "2, column 2; blue ball, ring mark, at row 3, column 3; yellow ball, square mark, at "
          "row 4, column 4; sky blue ball, diamond mark, at row 5, column 5.",
          "Row 1, column 1: red ball, triangle mark.", "New game."}}}},
      {"the sound switch",
       {"........."},
       {{Key(vk::S), {"Sound off."}}, {Key(vk::S), {"Sound on."}}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    NarratedTestForm t;
    t.SetField(c.Field);
    for (std::size_t k = 0; k < c.Steps.size(); ++k) {
      t.Voice.Said.clear();
      c.Steps[k].Do(t);
      EXPECT_EQ(t.Voice.Said, c.Steps[k].Said) << "step " << k + 1;
    }
  }
}

// The start: "Please wait" while the speed is measured, then the board's
// first balls, the cursor frame's cell, and the end of the wait.
TEST(Narration, SaysPleaseWaitAtOnceAndTheBoardWhenItFirstShows) {
  NarratedTestForm t;
  t.Game().SoundOn = 1;
  t.Clock.Digits = {0, 4};
  std::vector<std::string> saidWhileMeasuring;
  for (const Ball &ball : std::vector<Ball>{{1, 2, 2}, {2, 3, 3}, {3, 4, 4}, {4, 5, 5}, {5, 6, 6}})
    QueueBall(t.Random, ball.Row - 1, ball.Colour, ball.Col - 1);
  t.Player.OnCall = [&](const std::string &call) {
    if (call == "open online.wav")
      saidWhileMeasuring = t.Voice.Said;
  };
  t.Narrated.FormActivate();
  EXPECT_EQ(saidWhileMeasuring, std::vector<std::string>{"Please wait."});
  EXPECT_EQ(t.Voice.Said,
            (std::vector<std::string>{
                "Please wait.",
                "New balls: red ball, triangle mark, at row 1, column 2; green ball, plus mark, at "
                "row 2, column 3; blue ball, ring mark, at row 3, column 4; yellow ball, square "
                "mark, at row 4, column 5; sky blue ball, diamond mark, at row 5, column 6.",
                "Row 1, column 1: empty.", "Ready."}));
  ASSERT_EQ(t.Voice.Board.size(), 81u);
  EXPECT_EQ(t.Voice.Board[1], "Row 1, column 2: red ball, triangle mark");
  EXPECT_EQ(t.Voice.Board[80], "Row 9, column 9: empty");
  EXPECT_EQ(t.Voice.Cursor, 0);

  t.Voice.Said.clear();
  t.Narrated.FormPaint();
  EXPECT_TRUE(t.Voice.Said.empty()) << "a repaint changes nothing a player knows";
}

// The grid follows the board and the cursor frame after each handler, and is
// shown again only when one of them changed.
TEST(Narration, ShowsTheBoardAfterEveryChange) {
  NarratedTestForm t;
  t.SetField({"2........"});
  t.Narrated.FormKeyDown(vk::Space);
  EXPECT_EQ(t.Voice.Shown, 1);
  EXPECT_EQ(t.Voice.Board[0], "Row 1, column 1: red ball, triangle mark");
  t.Narrated.FormKeyDown(vk::Right);
  EXPECT_EQ(t.Voice.Shown, 2);
  EXPECT_EQ(t.Voice.Cursor, 1);
  t.Narrated.FormKeyDown(vk::S);
  EXPECT_EQ(t.Voice.Shown, 2) << "the sound switch leaves the board as it was";

  for (const Ball &ball : std::vector<Ball>{{5, 4, 5}, {9, 7, 1}, {1, 6, 9}})
    QueueBall(t.Random, ball.Row - 1, ball.Colour, ball.Col - 1);
  t.Narrated.FormKeyDown(vk::Space); // the red ball, selected, to row 1, column 2
  EXPECT_EQ(t.Voice.Shown, 3);
  EXPECT_EQ(t.Voice.Board[0], "Row 1, column 1: empty");
  EXPECT_EQ(t.Voice.Board[1], "Row 1, column 2: red ball, triangle mark");
  EXPECT_EQ(t.Voice.Board[40], "Row 5, column 5: blue ball, ring mark");
}

// With no one listening nothing is said or shown; once someone listens
// again, only what changes from then on is told.
TEST(Narration, KeepsQuietWhileNoOneListens) {
  NarratedTestForm t;
  t.SetField({"2........"});
  t.Voice.On = false;
  t.Narrated.FormKeyDown(vk::Right);
  t.Narrated.FormKeyDown(vk::S);
  EXPECT_TRUE(t.Voice.Said.empty());
  EXPECT_EQ(t.Voice.Shown, 0);

  t.Voice.On = true;
  t.Narrated.FormKeyDown(vk::Left);
  EXPECT_EQ(t.Voice.Said, std::vector<std::string>{"Row 1, column 1: red ball, triangle mark."});
}

// A handler that fails is told as far as it went: with the move's cue
// missing the ball stays, and no move is heard; with the removal's cue
// missing the ball has arrived when the run check fails, and that is heard.
TEST(Narration, TellsAFailedHandlerAsFarAsItWent) {
  NarratedTestForm t;
  t.SetField({"2........"});
  t.Player.Missing = {"arrow.wav"};
  t.Narrated.FormKeyDown(vk::Space);
  t.Voice.Said.clear();
  EXPECT_THROW(t.PressCell(1, 3), platform::PlatformError);
  EXPECT_TRUE(t.Voice.Said.empty()) << t.Voice.Said.front();

  t.Player.Missing = {"click.wav"};
  EXPECT_THROW(t.PressCell(1, 3), platform::PlatformError);
  EXPECT_EQ(t.Voice.Said,
            std::vector<std::string>{"Red ball, triangle mark, moved to row 1, column 3."});
}

// A cue is known by its entry in the cue list, whatever folder it is opened
// from, and only by a whole file name.
TEST(CueMeaningOf, KnowsEachCueByItsFileName) {
  const struct {
    const char *Path;
    CueMeaning Meaning;
  } Cases[] = {
      {"/game/online.wav", CueMeaning::Ready},
      {"C:\\Games\\Kelmo\\arrow.wav", CueMeaning::Move},
      {"hammer.wav", CueMeaning::Refused},
      {"/game/click.wav", CueMeaning::Removal},
      {"/game/reminder.wav", CueMeaning::GameOver},
      {"/game/voltage.wav", CueMeaning::Farewell},
      {"/game/myhammer.wav", CueMeaning::Other},
      {"/game/hammer.wav.bak", CueMeaning::Other},
      {"", CueMeaning::Other},
  };
  for (const auto &c : Cases)
    EXPECT_EQ(CueMeaningOf(c.Path), c.Meaning) << c.Path;
}

} // namespace
} // namespace kelmo::testing
