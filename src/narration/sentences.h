#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace kelmo {

// Everything the narration says, each sentence by what it tells. The words
// live in one table (sentences.cpp); "{1}", "{2}", ... in a sentence are
// filled in from the values given, in order.
enum class Sentence {
  Refused,     // no way to the picked cell
  Moved,       // {1} ball, {2} cell it arrived on
  Run,         // {1} colour, {2} balls, {3} points
  Score,       // {1} score
  NewBall,     // {1} the ball and its cell
  NewBalls,    // {1} the balls and their cells
  PlacedBall,  // {1} ball, {2} cell: one entry of NewBall(s)
  GameOver,    // {1} final score
  Cell,        // {1} cell, {2} what it holds
  CellLabel,   // the same as a name, for the board read cell by cell
  Empty,       // what an empty cell holds
  Ball,        // {1} colour, {2} mark
  UnknownBall, // a ball of no colour in play
  Place,       // {1} row, {2} column
  Selected,    // {1} ball, {2} cell
  Deselected,  // no ball is selected any more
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
// translation's context) and its words.
struct Wording {
  std::string_view Key;
  std::string_view One;
  std::string_view Many;
  int CountSlot = 0;
};

// The table's entry for a sentence.
Wording WordingOf(Sentence sentence);

// The words for a sentence in the spoken language: the one place a
// translation plugs in.
std::string_view WordsFor(Sentence sentence, long count);

// The sentence with its values filled in.
std::string Phrase(Sentence sentence, std::initializer_list<std::string> values = {});

// "row 3, column 5" for row and column 1 to 9, counted from the top left.
std::string PlaceName(int row, int column);

// "red ball, triangle mark" for ball colour 2 to 7; "ball" for any other.
std::string BallName(int colour);

// The name of colour 2 to 7 ("red"), empty for any other.
std::string ColourName(int colour);

// The text with its first letter in capitals, for a name that opens a sentence.
std::string Capitalised(std::string text);

} // namespace kelmo
