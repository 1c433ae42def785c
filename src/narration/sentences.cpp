#include "narration/sentences.h"

#include "art/ball_marks.h"
#include "narration/spoken_language.h"

#include <cctype>
#include <cstdint>

namespace kelmo {

namespace {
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
  return Sentence::UnknownBall;
}
} // namespace

// The one table of the narration's words. Each entry's key is its
// enumerator's name.
#define KELMO_WORDS(name, words)                                                                   \
  case Sentence::name:                                                                             \
    return Wording {                                                                               \
#name, words, {}, 0                                                                          \
    }
Wording WordingOf(Sentence sentence) {
  switch (sentence) {
    KELMO_WORDS(Refused, "No way to that cell.");
    KELMO_WORDS(Moved, "{1}, moved to {2}.");
    KELMO_WORDS(Run, "{1} run of {2} balls removed, {3} points.");
    KELMO_WORDS(Score, "Score {1}.");
    KELMO_WORDS(NewBall, "New ball: {1}.");
    KELMO_WORDS(NewBalls, "New balls: {1}.");
    KELMO_WORDS(PlacedBall, "{1}, at {2}");
    KELMO_WORDS(GameOver,
                "Game over, the board is full. Final score {1}. Press F2 for a new game.");
    KELMO_WORDS(Cell, "{1}: {2}.");
    KELMO_WORDS(CellLabel, "{1}: {2}");
    KELMO_WORDS(Empty, "empty");
    KELMO_WORDS(Ball, "{1} ball, {2} mark");
    KELMO_WORDS(UnknownBall, "ball");
    KELMO_WORDS(Place, "row {1}, column {2}");
    KELMO_WORDS(Selected, "Selected: {1}, {2}.");
    KELMO_WORDS(Deselected, "No ball selected.");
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

std::string_view WordsFor(Sentence sentence, long count) {
  const Wording wording = WordingOf(sentence);
  if (wording.CountSlot == 0)
    return SpokenWords(wording.Key, wording.One);
  return SpokenWords(wording.Key, wording.One, wording.Many, static_cast<std::uint64_t>(count));
}

std::string Phrase(Sentence sentence, std::initializer_list<std::string> values) {
  const std::string_view words = WordsFor(sentence, 1);
  std::string text;
  for (std::size_t k = 0; k < words.size(); ++k) {
    std::size_t slot = words[k] == '{' && k + 2 < words.size() && words[k + 2] == '}'
                           ? static_cast<std::size_t>(words[k + 1] - '1')
                           : values.size();
    if (slot < values.size()) {
      text += values.begin()[slot];
      k += 2;
    } else {
      text += words[k];
    }
  }
  return text;
}

std::string PlaceName(int row, int column) {
  return Phrase(Sentence::Place, {std::to_string(row), std::to_string(column)});
}

std::string ColourName(int colour) {
  return colour >= 2 && colour <= 7 ? Phrase(ColourNames[colour - 2]) : "";
}

std::string BallName(int colour) {
  if (colour < 2 || colour > 7)
    return Phrase(Sentence::UnknownBall);
  return Phrase(Sentence::Ball, {ColourName(colour), Phrase(MarkName(art::BallMark(colour)))});
}

std::string Capitalised(std::string text) {
  if (!text.empty())
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

} // namespace kelmo
