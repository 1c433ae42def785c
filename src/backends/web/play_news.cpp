#include "backends/web/play_news.h"

#include "sound/cue_files.h"

#include <algorithm>
#include <cctype>

namespace kelmo::platform {

namespace {
// The score is the only text the game draws made of digits alone; more
// digits than a game can score are no score.
bool IsScore(std::string_view text) {
  return !text.empty() && text.size() <= 9 && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
  });
}

std::string_view FileName(std::string_view path) {
  std::size_t slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string ScoreSentence(long long score) {
  return "Score " + std::to_string(score) + ".";
}
} // namespace

std::string PlayNews::TextDrawn(std::string_view text) {
  if (!IsScore(text))
    return {};
  long long score = std::stoll(std::string(text));
  if (score == Score)
    return {};
  long long before = Score;
  Score = score;
  // Points come only from runs, two a ball; a lower score is a new game.
  if (before >= 0 && score > before)
    return "Run of " + std::to_string((score - before) / 2) + " balls cleared. " +
           ScoreSentence(score);
  if (before > score)
    return "New game. " + ScoreSentence(score);
  return ScoreSentence(score);
}

std::string PlayNews::CueOpened(std::string_view path) {
  std::string_view name = FileName(path);
  if (name == RefusedCue)
    return "No way to that cell: the ball stays.";
  if (name == GameOverCue)
    return "Game over: the board is full." +
           (Score >= 0 ? " " + ScoreSentence(Score) : std::string()) + " F2 starts a new game.";
  return {};
}

std::string PlayNews::FileNotLoaded(std::string_view message) {
  // "<path>: <reason>": the file's own name is what the player knows it by.
  std::size_t reason = message.find(": ");
  if (reason == std::string_view::npos)
    return "Not loaded: " + std::string(message);
  return "Not loaded: " + std::string(FileName(message.substr(0, reason))) +
         std::string(message.substr(reason));
}

} // namespace kelmo::platform
