// The game told in words: the sentences the narration says after each
// handler, from small boards played through the form's own handlers.
#include "narration/cue_meaning.h"
#include "support/narrated_test_form.h"
#include "support/test_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace kelmo::testing {
namespace {

namespace vk = platform::vk;

using Action = std::function<void(NarratedTestForm &)>;
// Keys go to the narrated form, not to the game inside it, so that the narration can tell what the
// handler changed.
Action Key(int key) {
  return [key](NarratedTestForm &t) { t.Narrated.FormKeyDown(key); };
}
Action Press(int row, int col) {
  return [row, col](NarratedTestForm &t) { t.PressCell(row, col); };
}
// Balls the next spawning places, each (row, colour, column), 1 to 9.
struct Ball {
  // The colour stands between row and column: {9, 7, 1} is a purple ball at row 9, column 1.
  int Row, Colour, Col;
};
// Queues the balls when the step runs, not when the table is built, because the random source
// belongs to the form the step is given. Rows and columns become zero-based on the way; the colour
// goes through as it is.
Action WithBalls(std::vector<Ball> balls, Action then) {
  return [balls, then](NarratedTestForm &t) {
    for (const Ball &ball : balls)
      QueueBall(t.Random, ball.Row - 1, ball.Colour, ball.Col - 1);
    then(t);
  };
}

// Said is the whole of what the step must say, in order; an empty list demands silence.
struct Step {
  Action Do;
  std::vector<std::string> Said;
};

// Field gives the board from row 1 down, with '.' for an empty cell and '2' to '7' for the colours
// red to purple; rows left out are empty. The steps run on one form, so each starts from what the
// steps before it left.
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
    // The colour index grows by 2 along a row, by 1 down a column and by 3 down to the right, and
    // falls by 1 down to the left. None of these is a multiple of 6, so no two neighbours in any
    // direction share a colour.
    for (int c = 0; c < 9; ++c)
      row += static_cast<char>('2' + (r + 2 * c) % 6);
    rows.push_back(row);
  }
  rows[8].replace(6, 3, "...");
  return rows;
}

// A board whose row 1 and column 1 hold balls here and there, the rest empty.
const std::vector<std::string> Sparse = {"...2.77..", ".........", ".........", "....3...."};

// The cursor frame starts at row 1, column 1. A step inside the board names only what changed,
// "Column 3" or "Row 2", but the first cell told and a step across an edge are named whole: Up
// from row 1 in column 8 gives "Row 9, column 8". While a ball is selected, an empty cell is told
// as in reach or out of reach instead of empty.
TEST(Narration, TellsEachHandlerInTheOrderItHappens) {
  // A run scores two points a ball, so five give 10 and six give 12; where two runs of five cross,
  // the shared ball counts in both, giving 20. A move that completes a run brings no new balls, so
  // those steps queue none. When a new ball completes a run, the list of new balls breaks off
  // there: red at row 5, column 5 ends the first sentence, the removal and score follow, and
  // yellow then lands at row 5, column 2, a cell the removal has just emptied.
  const Case cases[] = {
      {"the cursor frame steps along a row, down a column and across the edges",
       {".234567.."},
       {{Key(vk::Right), {"Row 1, column 2: red."}},
        {Key(vk::Right), {"Column 3: green."}},
        {Key(vk::Right), {"Column 4: blue."}},
        {Key(vk::Right), {"Column 5: yellow."}},
        {Key(vk::Right), {"Column 6: sky blue."}},
        {Key(vk::Right), {"Column 7: purple."}},
        {Key(vk::Right), {"Column 8: empty."}},
        {Key(vk::Down), {"Row 2: empty."}},
        {Key(vk::Up), {"Row 1: empty."}},
        {Key(vk::Up), {"Row 9, column 8: empty."}},
        {Key(vk::Down), {"Row 1, column 8: empty."}},
        {Key(vk::Right), {"Column 9: empty."}},
        {Key(vk::Right), {"Row 1, column 1: empty."}},
        {Key(vk::Enter), {}}}},
      {"selection, reselection, and a pick with nothing selected",
       {"23......."},
       {{Key(vk::Space), {"Red selected."}},
        {Key(vk::Space), {"Red stays selected."}},
        {Press(1, 1), {"Red stays selected."}},
        {Key(vk::Right), {"Column 2: green."}},
        {Key(vk::Space), {"Green selected."}},
        {Press(1, 1), {"Red selected."}},
        {WithBalls({{5, 4, 5}, {9, 7, 1}, {1, 6, 9}}, Press(1, 4)),
         {"Red moved.",
          "New balls: blue at row 5, column 5; purple at row 9, column 1; sky blue at row 1, "
          "column 9."}},
        {Press(5, 6), {"Row 5, column 6: empty.", "No ball selected."}},
        {Key(vk::Space), {"No ball selected."}}}},
      {"a move and the three new balls",
       {"2........"},
       {{Key(vk::Space), {"Red selected."}},
        {WithBalls({{5, 4, 5}, {9, 7, 1}, {1, 6, 9}}, Press(1, 3)),
         {"Red moved.",
          "New balls: blue at row 5, column 5; purple at row 9, column 1; sky blue at row 1, "
          "column 9."}}}},
      {"the way known before the move: a cell walled in is out of reach",
       {".3.4.....", "3........"},
       {{Key(vk::Right), {"Row 1, column 2: green."}},
        {Key(vk::Right), {"Column 3: empty."}},
        {Key(vk::Right), {"Column 4: blue."}},
        {Key(vk::Space), {"Blue selected."}},
        {Key(vk::Left), {"Column 3: in reach."}},
        {Key(vk::Down), {"Row 2: in reach."}},
        {Key(vk::Left), {"Column 2: in reach."}},
        {Key(vk::Up), {"Row 1: green."}},
        {Key(vk::Left), {"Column 1: out of reach."}},
        {Key(vk::Space), {"No way to that cell.", "No ball selected."}},
        {Key(vk::Right), {"Column 2: green."}}}},
      {"a refusal, told again when repeated",
       {"23.......", "4........"},
       {{Press(1, 1), {"Red selected."}},
        {Press(1, 4), {"No way to that cell.", "No ball selected."}},
        {Press(1, 1), {"Red selected."}},
        {Press(1, 4), {"No way to that cell.", "No ball selected."}}}},
      {"a run of five along a row",
       {"2222.....", "....2...."},
       {{Press(2, 5), {"Red selected."}},
        {Press(1, 5),
         {"Red moved.", "Red run of 5 removed: row 1, columns 1 to 5. 10 points.", "Score 10."}}}},
      {"a run along a column",
       {"..2......", "..2......", "..2......", "..2......", ".........", ".........", ".........",
        ".........", "........2"},
       {{Press(9, 9), {"Red selected."}},
        {Press(5, 3),
         {"Red moved.", "Red run of 5 removed: column 3, rows 1 to 5. 10 points.", "Score 10."}}}},
      {"a run along the diagonal going down to the right",
       {"2........", ".2.......", "..2......", "...2.....", ".........", ".........", ".........",
        ".........", "........2"},
       {{Press(9, 9), {"Red selected."}},
        {Press(5, 5),
         {"Red moved.", "Red run of 5 removed: from row 1, column 1 to row 5, column 5. 10 points.",
          "Score 10."}}}},
      {"a run of six along the diagonal going up to the right",
       {"........2", ".......2.", "......2..", ".....2...", ".........", "...2.....", ".........",
        ".........", "2........"},
       {{Press(9, 1), {"Red selected."}},
        {Press(5, 5),
         {"Red moved.", "Red run of 6 removed: from row 1, column 9 to row 6, column 4. 12 points.",
          "Score 12."}}}},
      {"two runs crossing at the ball that arrived",
       {"2222.....", "....2....", "....2....", "....2....", "....2....", ".........", ".........",
        ".........", "........2"},
       {{Press(9, 9), {"Red selected."}},
        {Press(1, 5),
         {"Red moved.", "Red run of 5 removed: row 1, columns 1 to 5. 10 points.",
          "Red run of 5 removed: column 5, rows 1 to 5. 10 points.", "Score 20."}}}},
      {"the second of three new balls completes a run, and the third falls where it was",
       {".........", ".........", ".........", ".........", "2222.....", ".........", ".........",
        ".........", "........4"},
       {{Press(9, 9), {"Blue selected."}},
        {WithBalls({{1, 3, 1}, {5, 2, 5}, {5, 5, 2}}, Press(9, 8)),
         {"Blue moved.", "New balls: green at row 1, column 1; red at row 5, column 5.",
          "Red run of 5 removed: row 5, columns 1 to 5. 10 points.", "Score 10.",
          "New ball: yellow at row 5, column 2."}}}},
      {"the board fills: game over, told once",
       AlmostFull(),
       {{Press(8, 9), {"Purple selected."}},
        {WithBalls({{9, 2, 7}, {9, 3, 8}, {8, 4, 9}}, Press(9, 9)),
         {"Purple moved.",
          "New balls: red at row 9, column 7; green at row 9, column 8; blue at row 8, column 9.",
          "!Game over, the board is full. Final score 0. Press F2 for a new game."}},
        {Key(vk::Right), {"Row 9, column 1: blue."}},
        {Key(vk::Space), {"Blue selected."}},
        {Key('I'),
         {"Score 0.", "0 cells free.", "Selected: blue at row 9, column 1.", "Sound on."}}}},
      {"a new game, told before its balls",
       {"2........"},
       {{Key(vk::Right), {"Row 1, column 2: empty."}},
        {WithBalls({{1, 2, 1}, {2, 3, 2}, {3, 4, 3}, {4, 5, 4}, {5, 6, 5}}, Key(vk::F2)),
         {"New game.",
          "New balls: red at row 1, column 1; green at row 2, column 2; blue at row 3, column 3; "
          "yellow at row 4, column 4; sky blue at row 5, column 5.",
          "Column 1: red."}}}},
      {"the sound switch",
       {"........."},
       {{Key(vk::S), {"Sound off."}}, {Key(vk::S), {"Sound on."}}}},
      {"the speed measured again after stalls: one \"Please wait\"",
       {},
       {{[](NarratedTestForm &t) {
           // Two stalls spoil the first two measurements and the third one counts. Each
           // measurement takes its own pair of clock digits, 0 and 4, hence six digits here and
           // three measurements begun below.
           t.Stalls.StalledMs = {500, 500};
           t.Clock.Digits = {0, 4, 0, 4, 0, 4};
           // WithBalls only builds the action; the (t) at the end runs it at once, so the five
           // opening balls are queued before FormActivate draws them.
           WithBalls({{1, 2, 2}, {2, 3, 3}, {3, 4, 4}, {4, 5, 5}, {5, 6, 6}},
                     [](NarratedTestForm &u) { u.Narrated.FormActivate(); })(t);
           EXPECT_EQ(t.Stalls.Begun, 3);
         },
         {"Please wait.",
          "New balls: red at row 1, column 2; green at row 2, column 3; blue at row 3, column 4; "
          "yellow at row 4, column 5; sky blue at row 5, column 6.",
          "Row 1, column 1: empty.", "Ready."}}}},
      {"the board read without moving, sparse",
       Sparse,
       {{Key('R'), {"Row 1: 1 to 3 empty, 4 red, 5 empty, 6 and 7 purple, 8 and 9 empty."}},
        {Key('C'), {"Column 1: 1 to 9 empty."}},
        {Key('B'),
         {"Red: row 1, column 4.", "Green: row 4, column 5.", "Blue: none.", "Yellow: none.",
          "Sky blue: none.", "Purple: row 1, columns 6 and 7.", "77 cells free."}},
        {Key('I'), {"Score 0.", "77 cells free.", "No ball selected.", "Sound on."}},
        {Key(vk::Right), {"Column 2: empty."}},
        {Key(vk::Right), {"Column 3: empty."}},
        {Key(vk::Right), {"Column 4: red."}},
        {Key(vk::Space), {"Red selected."}},
        {Key('C'), {"Column 4: 1 red, 2 to 9 empty."}},
        {Key('I'),
         {"Score 0.", "77 cells free.", "Selected: red at row 1, column 4.", "Sound on."}}}},
      {"the board read with one cell free",
       [] {
         std::vector<std::string> rows = AlmostFull();
         // Fills columns 7 and 8 of the last row and leaves only column 9 free, so that the count
         // must be told in the singular, "1 cell free."
         rows[8].replace(6, 2, "23");
         return rows;
       }(),
       {{Key('I'), {"Score 0.", "1 cell free.", "No ball selected.", "Sound on."}}}},
      {"the board read without moving, crowded",
       AlmostFull(),
       {{Key('C'),
         {"Column 1: 1 red, 2 green, 3 blue, 4 yellow, 5 sky blue, 6 purple, 7 red, 8 green, 9 "
          "blue."}},
        {Key(vk::Up), {"Row 9, column 1: blue."}},
        {Key('R'), {"Row 9: 1 blue, 2 sky blue, 3 red, 4 blue, 5 sky blue, 6 red, 7 to 9 empty."}},
        {Key('B'),
         {"Red: row 1, columns 1, 4, 7; row 3, columns 3, 6, 9; row 5, columns 2, 5, 8; row 7, "
          "columns 1, 4, 7; row 9, columns 3, 6.",
          "Green: row 2, columns 1, 4, 7; row 4, columns 3, 6, 9; row 6, columns 2, 5, 8; row 8, "
          "columns 1, 4, 7.",
          "Blue: row 1, columns 2, 5, 8; row 3, columns 1, 4, 7; row 5, columns 3, 6, 9; row 7, "
          "columns 2, 5, 8; row 9, columns 1, 4.",
          "Yellow: row 2, columns 2, 5, 8; row 4, columns 1, 4, 7; row 6, columns 3, 6, 9; row 8, "
          "columns 2, 5, 8.",
          "Sky blue: row 1, columns 3, 6, 9; row 3, columns 2, 5, 8; row 5, columns 1, 4, 7; row "
          "7, columns 3, 6, 9; row 9, columns 2, 5.",
          "Purple: row 2, columns 3, 6, 9; row 4, columns 2, 5, 8; row 6, columns 1, 4, 7; row 8, "
          "columns 3, 6, 9.",
          "3 cells free."}}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    // Each case gets a form of its own, so neither score, selection nor queued balls pass from one
    // case to the next.
    NarratedTestForm t;
    // The case with an empty Field leaves the board as the form was made, since its own step
    // activates the form and brings the first balls.
    if (!c.Field.empty())
      t.SetField(c.Field);
    for (std::size_t k = 0; k < c.Steps.size(); ++k) {
      // Cleared before each step, so the comparison below covers this step alone and fails on a
      // sentence too many as well as on one missing.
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
  // One pair of digits is enough for a single measurement without stalls.
  t.Clock.Digits = {0, 4};
  std::vector<std::string> saidWhileMeasuring;
  for (const Ball &ball : std::vector<Ball>{{1, 2, 2}, {2, 3, 3}, {3, 4, 4}, {4, 5, 5}, {5, 6, 6}})
    QueueBall(t.Random, ball.Row - 1, ball.Colour, ball.Col - 1);
  // Copies what has been said by the moment online.wav is opened, which happens inside
  // FormActivate. The final list alone could not show that "Please wait." came before that moment.
  // If the cue were never opened, the copy would stay empty and the check after the call would
  // fail.
  t.Player.OnCall = [&](const std::string &call) {
    if (call == "open online.wav")
      saidWhileMeasuring = t.Voice.Said;
  };
  t.Narrated.FormActivate();
  EXPECT_EQ(saidWhileMeasuring, std::vector<std::string>{"Please wait."});
  EXPECT_EQ(
      t.Voice.Said,
      (std::vector<std::string>{
          "Please wait.",
          "New balls: red at row 1, column 2; green at row 2, column 3; blue at row 3, column 4; "
          "yellow at row 4, column 5; sky blue at row 5, column 6.",
          "Row 1, column 1: empty.", "Ready."}));
  // An ASSERT, because the lines below index the grid. Its 81 cells lie row by row, cell (row,
  // column) at (row - 1) * 9 + column - 1, so row 1, column 2 is 1 and row 9, column 9 is 80. The
  // cursor uses the same numbering.
  ASSERT_EQ(t.Voice.Board.size(), 81u);
  EXPECT_EQ(t.Voice.Board[1], "Row 1, column 2: red ball, triangle mark");
  EXPECT_EQ(t.Voice.Board[80], "Row 9, column 9: empty");
  EXPECT_EQ(t.Voice.Cursor, 0);

  // Without this the start's sentences would still be there and the repaint could not be judged.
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
  // Shown counts how often the grid was handed over. Selecting the ball is the first handler here,
  // and the grid is shown once after it.
  EXPECT_EQ(t.Voice.Shown, 1);
  EXPECT_EQ(t.Voice.Board[0], "Row 1, column 1: red ball, triangle mark");
  t.Narrated.FormKeyDown(vk::Right);
  EXPECT_EQ(t.Voice.Shown, 2);
  EXPECT_EQ(t.Voice.Cursor, 1);
  t.Narrated.FormKeyDown(vk::S);
  EXPECT_EQ(t.Voice.Shown, 2) << "the sound switch leaves the board as it was";

  // The coming move completes no run, so three new balls follow it and must be queued before the
  // key is pressed.
  for (const Ball &ball : std::vector<Ball>{{5, 4, 5}, {9, 7, 1}, {1, 6, 9}})
    QueueBall(t.Random, ball.Row - 1, ball.Colour, ball.Col - 1);
  t.Narrated.FormKeyDown(vk::Space); // the red ball, selected, to row 1, column 2
  // One more showing for the whole move: the ball's departure, its arrival and the three new balls
  // reach the grid together, after the handler.
  EXPECT_EQ(t.Voice.Shown, 3);
  EXPECT_EQ(t.Voice.Board[0], "Row 1, column 1: empty");
  EXPECT_EQ(t.Voice.Board[1], "Row 1, column 2: red ball, triangle mark");
  // Row 5, column 5 is cell 4 * 9 + 4 = 40.
  EXPECT_EQ(t.Voice.Board[40], "Row 5, column 5: blue ball, ring mark");
}

// With no one listening nothing is said or shown; once someone listens
// again, only what changes from then on is told.
TEST(Narration, KeepsQuietWhileNoOneListens) {
  NarratedTestForm t;
  t.SetField({"2........"});
  t.Voice.On = false;
  // The list mixes keys that change the game, the step right and the sound switch, with keys that
  // only ask for the row, column, board or state. Both kinds must stay silent, though the changes
  // still happen.
  for (int key : std::vector<int>{vk::Right, vk::S, 'R', 'C', 'B', 'I'})
    t.Narrated.FormKeyDown(key);
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(t.Voice.Said.empty()) << t.Voice.Said.front();
  EXPECT_EQ(t.Voice.Shown, 0);

  t.Voice.On = true;
  // Back from column 2, where the unheard step had put the frame. The sound was switched off
  // unheard too, and the single sentence expected below shows that this is not made up for later.
  t.Narrated.FormKeyDown(vk::Left);
  EXPECT_EQ(t.Voice.Said, std::vector<std::string>{"Row 1, column 1: red."})
      << "the first cell told after a silence is named whole";
}

// Whether a cell is in reach is asked of the game's path search on a copy:
// the game's own search state, path list and cues are as the key left them.
TEST(Narration, AsksTheWayOnACopyOfTheGame) {
  NarratedTestForm t;
  t.SetField({"2........", "3........"});
  t.Narrated.FormKeyDown(vk::Space);
  TestForm plain; // the same game without its narration
  // Both forms get the same board and the same keys, so a difference in the search state
  // afterwards can come only from the narration.
  SetField(plain.Form, {"2........", "3........"});
  plain.Form.FormKeyDown(vk::Space);
  // Drops the calls and sentences of the selection, so that what is checked below belongs to the
  // step right alone.
  t.Player.Calls.clear();
  t.Voice.Said.clear();
  t.Narrated.FormKeyDown(vk::Right);
  plain.Form.FormKeyDown(vk::Right);
  // An ASSERT, because only this sentence proves that the way was asked at all; without it the
  // equal states below would mean nothing.
  ASSERT_EQ(t.Voice.Said, std::vector<std::string>{"Column 2: in reach."});
  const FormState &told = t.Game(), &game = plain.Form;
  EXPECT_EQ(told.PathFound, game.PathFound);
  EXPECT_EQ(told.PathList, game.PathList);
  EXPECT_EQ(told.SearchBoard, game.SearchBoard);
  EXPECT_EQ(told.Distance, game.Distance);
  // The ends of the search are compared as well, since asking about the cell under the frame needs
  // ends of its own.
  EXPECT_EQ(std::tie(told.CurRow, told.CurCol, told.TargetRow, told.TargetCol),
            std::tie(game.CurRow, game.CurCol, game.TargetRow, game.TargetCol));
  // The search on the copy must not reach the player either: no cue was opened or played during
  // the step.
  EXPECT_TRUE(t.Player.Calls.empty());
}

// A handler that fails is told as far as it went: with the move's cue
// missing the ball stays, and no move is heard; with the removal's cue
// missing the ball has arrived when the run check fails, and that is heard.
TEST(Narration, TellsAFailedHandlerAsFarAsItWent) {
  NarratedTestForm t;
  t.SetField({"2........"});
  // Opening a cue on this list fails, and the PlatformError comes out through the form's handler
  // and the narration to the caller.
  t.Player.Missing = {"arrow.wav"};
  t.Narrated.FormKeyDown(vk::Space);
  t.Voice.Said.clear();
  EXPECT_THROW(t.PressCell(1, 3), platform::PlatformError);
  EXPECT_TRUE(t.Voice.Said.empty()) << t.Voice.Said.front();

  // Replaces the list, so arrow.wav can be opened again. The ball is still selected after the
  // failed move, so the same press now carries it to column 3 without a new selection.
  t.Player.Missing = {"click.wav"};
  EXPECT_THROW(t.PressCell(1, 3), platform::PlatformError);
  // A single red ball makes no run, yet the run check throws for the missing cue. By then the ball
  // has arrived, so the move is told and nothing after it.
  EXPECT_EQ(t.Voice.Said, std::vector<std::string>{"Red moved."});
}

// A cue is known by its entry in the cue list, whatever folder it is opened
// from, and only by a whole file name.
TEST(CueMeaningOf, KnowsEachCueByItsFileName) {
  // Both kinds of slash end a folder name. "myhammer.wav" ends like a cue and "hammer.wav.bak"
  // begins like one, and both must come out as Other, as must an empty path.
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
