#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace kelmo {

// Everything the narration says, each sentence or piece of one by what it
// tells. The words live in one table (sentences.cpp), each entry whole:
// "{1}", "{2}", ... are filled in from the values given, in order, so a
// translation may put them where its language wants them. An entry whose
// words change with a number has a singular and a plural form, and says
// which value is that number. Pieces that join lists ("{1}; {2}") are
// entries too, so no sentence is glued from English words in code.
enum class Sentence {
  // A move and what followed it.
  Refused,     // no way to the picked cell
  Moved,       // {1} colour: the selected ball arrived where it was sent
  Run,         // {1} colour, {2} balls, {3} its cells, {4} points (the count)
  RunUnplaced, // {1} colour, {2} balls, {3} points (the count): cells not known
  RunInRow,    // {1} row, {2} first column, {3} last column
  RunInColumn, // {1} column, {2} first row, {3} last row
  RunAcross,   // {1} one end's cell, {2} the other's: a diagonal run
  Score,       // {1} score
  NewBalls,    // {1} how many (the count), {2} the balls and their cells
  PlacedBall,  // {1} colour, {2} cell: one entry of NewBalls
  GameOver,    // {1} final score
  // The cursor frame and the selection.
  Cell,            // {1} cell, {2} what it holds
  StepToColumn,    // {1} column, {2} what it holds: a step along the row
  StepToRow,       // {1} row, {2} what it holds: a step down or up the column
  Empty,           // what an empty cell holds
  EmptyInReach,    // an empty cell the selected ball can get to (empty goes without saying)
  EmptyOutOfReach, // an empty cell it cannot get to
  Selected,        // {1} colour: the ball under the cursor frame selected
  StaysSelected,   // {1} colour: the selected ball picked again
  SelectedAt,      // {1} colour, {2} cell: which ball is selected, and where
  Deselected,      // no ball is selected
  // The board read without moving.
  RowReview,     // {1} row, {2} its cells, grouped
  ColumnReview,  // {1} column, {2} its cells, grouped
  Group,         // {1} numbers, {2} what those cells hold: "4 red"
  OneNumber,     // {1}
  TwoNumbers,    // {1}, {2}: two neighbours
  NumberRange,   // {1} first, {2} last: three or more in a row
  ColourBalls,   // {1} colour, {2} where its balls stand
  ColourNone,    // {1} colour: none on the board
  BallsInRow,    // {1} row, {2} their columns, {3} how many (the count)
  FreeCells,     // {1} empty cells (the count)
  ListJoin,      // {1} the list so far, {2} the next item, in a list of groups
  PlaceListJoin, // {1} the list so far, {2} the next place, in a list of places
  // The grid read cell by cell: a ball with its mark, for matching pictures.
  CellLabel,   // {1} cell, {2} what it holds
  BallLabel,   // {1} colour, {2} mark
  UnknownBall, // a ball of no colour in play
  Place,       // {1} row, {2} column
  // The game around the board.
  NewGame,
  SoundOn,
  SoundOff,
  PleaseWait,
  Ready,
  // Names.
  Red,
  Green,
  Blue,
  Yellow,
  SkyBlue,
  Purple,
  TriangleMark,
  PlusMark,
  RingMark,
  SquareMark,
  DiamondMark,
  TwoBarsMark,
};

// One entry of the table: its key (the enumerator's name, stable for a
// translation's context), its words, and for an entry with a plural form
// the plural's words and which value (1, 2, ...) is the number; 0 if none.
struct Wording {
  std::string_view Key;
  std::string_view One;
  std::string_view Many;
  int CountSlot = 0;
};

// The table's entry for a sentence: the one place its words are looked up.
Wording WordingOf(Sentence sentence);

// The words for a sentence with `count` things, in the spoken language
// (spoken_language.h), the plural form the language takes for the count.
// The one place a translation plugs in.
std::string_view WordsFor(Sentence sentence, long count);

// The sentence with its values filled in, the plural chosen by the value in
// its count slot.
std::string Phrase(Sentence sentence, std::initializer_list<std::string> values = {});

// The same with its first letter in capitals, as it opens what is said.
std::string Said(Sentence sentence, std::initializer_list<std::string> values = {});

// "row 3, column 5" for row and column 1 to 9, counted from the top left.
std::string PlaceName(int row, int column);
// The same for field cell 0 to 80.
std::string PlaceOf(int cell);

// The name of colour 2 to 7 ("red"); "ball" for any other.
std::string ColourName(int colour);

// "red ball, triangle mark" for colour 2 to 7, as the grid names a ball.
std::string BallLabel(int colour);

// The text with its first letter in capitals, for a name that opens a sentence.
std::string Capitalised(std::string text);

} // namespace kelmo
