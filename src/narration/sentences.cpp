#include "narration/sentences.h"

#include "art/ball_marks.h"

#include <array>
#include <cctype>
#include <utility>

namespace kelmo {

namespace {
// The one table of the narration's words.
constexpr std::array<std::pair<Sentence, const char *>, 21> Words = {{
    {Sentence::Refused, "No way to that cell."},
    {Sentence::Moved, "{1}, moved to {2}."},
    {Sentence::Run, "{1} run of {2} balls removed, {3} points."},
    {Sentence::Score, "Score {1}."},
    {Sentence::NewBall, "New ball: {1}."},
    {Sentence::NewBalls, "New balls: {1}."},
    {Sentence::PlacedBall, "{1}, at {2}"},
    {Sentence::GameOver, "Game over, the board is full. Final score {1}. Press F2 for a new game."},
    {Sentence::Cell, "{1}: {2}."},
    {Sentence::CellLabel, "{1}: {2}"},
    {Sentence::Empty, "empty"},
    {Sentence::Ball, "{1} ball, {2} mark"},
    {Sentence::UnknownBall, "ball"},
    {Sentence::Place, "row {1}, column {2}"},
    {Sentence::Selected, "Selected: {1}, {2}."},
    {Sentence::Deselected, "No ball selected."},
    {Sentence::NewGame, "New game."},
    {Sentence::SoundOn, "Sound on."},
    {Sentence::SoundOff, "Sound off."},
    {Sentence::PleaseWait, "Please wait."},
    {Sentence::Ready, "Ready."},
}};

// Colours 2 to 7 as the game names them.
constexpr std::array<const char *, 6> Colours = {"red",    "green",    "blue",
                                                 "yellow", "sky blue", "purple"};

const char *MarkName(art::MarkShape shape) {
  switch (shape) {
  case art::MarkShape::Triangle:
    return "triangle";
  case art::MarkShape::Plus:
    return "plus";
  case art::MarkShape::Ring:
    return "ring";
  case art::MarkShape::Square:
    return "square";
  case art::MarkShape::Diamond:
    return "diamond";
  case art::MarkShape::Bars:
    return "two bars";
  }
  return "";
}

const char *WordsOf(Sentence sentence) {
  for (const auto &[key, words] : Words)
    if (key == sentence)
      return words;
  return "";
}
} // namespace

std::string Phrase(Sentence sentence, std::initializer_list<std::string> values) {
  const std::string words = WordsOf(sentence);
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
  return colour >= 2 && colour <= 7 ? Colours[colour - 2] : "";
}

std::string BallName(int colour) {
  if (colour < 2 || colour > 7)
    return Phrase(Sentence::UnknownBall);
  return Phrase(Sentence::Ball, {ColourName(colour), MarkName(art::BallMark(colour))});
}

std::string Capitalised(std::string text) {
  if (!text.empty())
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

} // namespace kelmo
