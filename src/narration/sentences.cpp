/*
 * Holds the narration's English wording and fills it with values. Phrase finds the count among the
 * values, has WordsFor fetch the words for it through SpokenWords, and puts the values in the
 * numbered slots; Said does the same and capitalises the result for a sentence that stands alone.
 * The place, colour and ball helpers return uncapitalised phrases, so that they can serve as
 * values inside other sentences. Values are passed as text, and even the count is read back from
 * its text.
 */
#include "narration/sentences.h"

#include "art/ball_marks.h"
#include "narration/play_moment.h"
#include "narration/spoken_language.h"

#include <cctype>
#include <charconv>
#include <cstdint>

// A sentence missing from the table is an error, not a warning.
#pragma GCC diagnostic error "-Wswitch"

namespace kelmo {

namespace {
// In the order of the colour numbers 2 to 7; ColourName indexes it with colour - 2, so 2 is red
// and 7 purple.
constexpr Sentence ColourNames[] = {Sentence::Red,    Sentence::Green,   Sentence::Blue,
                                    Sentence::Yellow, Sentence::SkyBlue, Sentence::Purple};

Sentence MarkName(art::MarkShape shape) {
  switch (shape) {
  case art::MarkShape::Triangle:
    return Sentence::TriangleMark;
  case art::MarkShape::Plus:
    return Sentence::PlusMark;
  case art::MarkShape::Ring:
    return Sentence::RingMark;
  case art::MarkShape::Square:
    return Sentence::SquareMark;
  case art::MarkShape::Diamond:
    return Sentence::DiamondMark;
  case art::MarkShape::Bars:
    return Sentence::TwoBarsMark;
  }
  // Reached only by a value that is no enumerator, since each shape has its case.
  return Sentence::UnknownBall;
}

// Slots are numbered from 1. A wording without a count, or with a slot beyond the values given,
// counts as 1.
long CountIn(const Wording &wording, std::initializer_list<std::string> values) {
  if (wording.CountSlot < 1 || static_cast<std::size_t>(wording.CountSlot) > values.size())
    return 1;
  const std::string &text = values.begin()[wording.CountSlot - 1];
  // from_chars leaves this untouched when the text does not start with a number or the number does
  // not fit, so such a value takes the form for one.
  long count = 1;
  std::from_chars(text.data(), text.data() + text.size(), count);
  return count;
}
} // namespace

// The one table of the narration's words. Each entry's key is its
// enumerator's name.
// clang-format off
#define KELMO_WORDS(name, words) case Sentence::name: return Wording{#name, words, {}, 0}
// #name makes the key handed to SpokenWords, so renaming an enumerator changes its key too.
// countSlot is the number of the value that decides between the two forms.
#define KELMO_PLURAL(name, one, many, countSlot)                                                   \
  case Sentence::name: return Wording{#name, one, many, countSlot}
// clang-format on
Wording WordingOf(Sentence sentence) {
  // There is no default on purpose of the check above: a default would silence -Wswitch, and a
  // forgotten sentence would compile.
  switch (sentence) {
    KELMO_WORDS(Refused, "No way to that cell.");
    KELMO_WORDS(Moved, "{1} moved.");
    // The fourth value, the points, decides the form, not the length of the run: a run of 5 worth
    // 1 point takes the first wording.
    KELMO_PLURAL(Run, "{1} run of {2} removed: {3}. {4} point.",
                 "{1} run of {2} removed: {3}. {4} points.", 4);
    KELMO_PLURAL(RunUnplaced, "{1} run of {2} removed. {3} point.",
                 "{1} run of {2} removed. {3} points.", 3);
    KELMO_WORDS(RunInRow, "row {1}, columns {2} to {3}");
    KELMO_WORDS(RunInColumn, "column {1}, rows {2} to {3}");
    KELMO_WORDS(RunAcross, "from {1} to {2}");
    KELMO_WORDS(Score, "Score {1}.");
    // Slot 1 carries the number of balls only to choose the form; neither wording speaks it.
    KELMO_PLURAL(NewBalls, "New ball: {2}.", "New balls: {2}.", 1);
    KELMO_WORDS(PlacedBall, "{1} at {2}");
    KELMO_WORDS(GameOver,
                "Game over, the board is full. Final score {1}. Press F2 for a new game.");
    KELMO_WORDS(Cell, "{1}: {2}.");
    KELMO_WORDS(StepToColumn, "Column {1}: {2}.");
    KELMO_WORDS(StepToRow, "Row {1}: {2}.");
    KELMO_WORDS(Empty, "empty");
    KELMO_WORDS(EmptyInReach, "in reach");
    KELMO_WORDS(EmptyOutOfReach, "out of reach");
    KELMO_WORDS(Selected, "{1} selected.");
    KELMO_WORDS(StaysSelected, "{1} stays selected.");
    KELMO_WORDS(SelectedAt, "Selected: {1} at {2}.");
    KELMO_WORDS(Deselected, "No ball selected.");
    KELMO_WORDS(RowReview, "Row {1}: {2}.");
    KELMO_WORDS(ColumnReview, "Column {1}: {2}.");
    KELMO_WORDS(Group, "{1} {2}");
    KELMO_WORDS(OneNumber, "{1}");
    KELMO_WORDS(TwoNumbers, "{1} and {2}");
    KELMO_WORDS(NumberRange, "{1} to {2}");
    KELMO_WORDS(ColourBalls, "{1}: {2}.");
    KELMO_WORDS(ColourNone, "{1}: none.");
    KELMO_PLURAL(BallsInRow, "row {1}, column {2}", "row {1}, columns {2}", 3);
    KELMO_PLURAL(FreeCells, "{1} cell free.", "{1} cells free.", 1);
    KELMO_WORDS(ListJoin, "{1}, {2}");
    KELMO_WORDS(PlaceListJoin, "{1}; {2}");
    KELMO_WORDS(CellLabel, "{1}: {2}");
    KELMO_WORDS(BallLabel, "{1} ball, {2} mark");
    KELMO_WORDS(UnknownBall, "ball");
    KELMO_WORDS(Place, "row {1}, column {2}");
    KELMO_WORDS(NewGame, "New game.");
    KELMO_WORDS(SoundOn, "Sound on.");
    KELMO_WORDS(SoundOff, "Sound off.");
    KELMO_WORDS(PleaseWait, "Please wait.");
    KELMO_WORDS(Ready, "Ready.");
    KELMO_WORDS(Red, "red");
    KELMO_WORDS(Green, "green");
    KELMO_WORDS(Blue, "blue");
    KELMO_WORDS(Yellow, "yellow");
    KELMO_WORDS(SkyBlue, "sky blue");
    KELMO_WORDS(Purple, "purple");
    KELMO_WORDS(TriangleMark, "triangle");
    KELMO_WORDS(PlusMark, "plus");
    KELMO_WORDS(RingMark, "ring");
    KELMO_WORDS(SquareMark, "square");
    KELMO_WORDS(DiamondMark, "diamond");
    KELMO_WORDS(TwoBarsMark, "two bars");
  }
  return Wording{};
}
#undef KELMO_WORDS
#undef KELMO_PLURAL

std::string_view WordsFor(Sentence sentence, long count) {
  const Wording wording = WordingOf(sentence);
  // Slot 0 marks a sentence with a single wording, so the count is ignored.
  if (wording.CountSlot == 0)
    return SpokenWords(wording.Key, wording.One);
  // No count is below zero; one that were would take the form of many.
  return SpokenWords(wording.Key, wording.One, wording.Many,
                     count < 0 ? std::uint64_t{2} : static_cast<std::uint64_t>(count));
}

std::string Phrase(Sentence sentence, std::initializer_list<std::string> values) {
  const std::string_view words = WordsFor(sentence, CountIn(WordingOf(sentence), values));
  std::string text;
  for (std::size_t k = 0; k < words.size(); ++k) {
    // A slot is a brace, one character and a brace. "{2}" gives index 1; a character below '1'
    // wraps to a huge index and one too high lies past the values, so both are copied as plain
    // text. "{1} at {2}" with "red" and "row 3, column 4" becomes "red at row 3, column 4".
    std::size_t slot = words[k] == '{' && k + 2 < words.size() && words[k + 2] == '}'
                           ? static_cast<std::size_t>(words[k + 1] - '1')
                           : values.size();
    if (slot < values.size()) {
      // The value goes straight to the output and is not searched for slots itself. Slots are
      // found by number, so a wording may use them in another order, repeat them or leave one out.
      text += values.begin()[slot];
      // Two characters here and the loop's own step pass the three of the slot.
      k += 2;
    } else {
      text += words[k];
    }
  }
  return text;
}

std::string Said(Sentence sentence, std::initializer_list<std::string> values) {
  return Capitalised(Phrase(sentence, values));
}

std::string PlaceName(int row, int column) {
  return Phrase(Sentence::Place, {std::to_string(row), std::to_string(column)});
}

std::string PlaceOf(int cell) {
  return PlaceName(RowOf(cell), ColumnOf(cell));
}

std::string ColourName(int colour) {
  // The range test guards the array: an empty cell's 0 or an unknown -1 gets the general word.
  return Phrase(colour >= 2 && colour <= 7 ? ColourNames[colour - 2] : Sentence::UnknownBall);
}

std::string BallLabel(int colour) {
  if (colour < 2 || colour > 7)
    return Phrase(Sentence::UnknownBall);
  // The colour is already known to be 2 to 7 here, so BallMark is not asked about any other
  // number.
  return Phrase(Sentence::BallLabel, {ColourName(colour), Phrase(MarkName(art::BallMark(colour)))});
}

std::string Capitalised(std::string text) {
  // Only the first byte changes, so a text starting with a digit stays as it is. The cast is
  // needed because toupper is undefined for negative values other than EOF.
  if (!text.empty())
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

} // namespace kelmo
