// What a listening player hears of the game: each case a sequence of what
// the backend sees pass, and the sentence said after each (empty: nothing).

#include "backends/web/play_news.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelmo::platform {
namespace {

// What decides which PlayNews method receives Detail: Text goes to TextDrawn, Cue to CueOpened and
// Error to FileNotLoaded. Said is compared with the whole returned sentence.
struct Seen {
  enum Kind { Text, Cue, Error } What;
  const char *Detail;
  const char *Said;
};

// Steps run in order on one PlayNews, so an expected sentence can depend on the score or cue that
// earlier steps of the same case passed in.
struct Case {
  const char *Name;
  std::vector<Seen> Steps;
};

// The expected run length is half the gain in score: from 0 to 10 is 5 balls, from 10 to 30 is 10
// balls. A fall from 56 to 0 after the full board is told as a new game. Cues are told apart by
// the last part of the path, with either kind of slash, so both spellings of hammer.wav give the
// same sentence.
TEST(PlayNews, SaysWhatASightedPlayerSeesChange) {
  const Case cases[] = {
      {"the first board, and play without points",
       {{Seen::Text, " Please ", ""},
        {Seen::Text, "*", ""},
        {Seen::Cue, "/game/online.wav", ""},
        {Seen::Text, "Kelmo  (c) 2026 the Kelmo team", ""},
        {Seen::Text, "0", "Score 0."},
        {Seen::Cue, "/game/arrow.wav", ""},
        {Seen::Cue, "/game/click.wav", ""},
        {Seen::Text, "0", ""}}},
      {"runs cleared, by a move and by new balls",
       {{Seen::Text, "0", "Score 0."},
        {Seen::Text, "10", "Run of 5 balls cleared. Score 10."},
        {Seen::Text, "10", ""},
        {Seen::Text, "30", "Run of 10 balls cleared. Score 30."}}},
      {"a refused move, again and again",
       {{Seen::Text, "4", "Score 4."},
        {Seen::Cue, "/game/hammer.wav", "No way to that cell: the ball stays."},
        {Seen::Text, "4", ""},
        {Seen::Cue, "C:\\Games\\Kelmo\\hammer.wav", "No way to that cell: the ball stays."}}},
      {"the full board, then a new game",
       {{Seen::Text, "56", "Score 56."},
        {Seen::Cue, "reminder.wav",
         "Game over: the board is full. Score 56. F2 starts a new game."},
        {Seen::Text, "56", ""},
        {Seen::Text, "0", "New game. Score 0."}}},
      {"the game over before any score was shown",
       {{Seen::Cue, "reminder.wav", "Game over: the board is full. F2 starts a new game."}}},
      {"a file that could not be loaded",
       {{Seen::Error, "kelmo03.bmp: No such file or directory",
         "Not loaded: kelmo03.bmp: No such file or directory"},
        {Seen::Error, "/kelmo/arrow.wav: No such file or directory",
         "Not loaded: arrow.wav: No such file or directory"},
        {Seen::Error, "C:\\Games\\Kelmo\\hammer.wav: The file is not a WAV",
         "Not loaded: hammer.wav: The file is not a WAV"},
        {Seen::Error, "a failure without a file", "Not loaded: a failure without a file"},
        {Seen::Text, "0", "Score 0."}}},
      {"numbers past any score are no score",
       {{Seen::Text, "0", "Score 0."}, {Seen::Text, "12345678901", ""}, {Seen::Text, "", ""}}},
  };
  for (const Case &game : cases) {
    SCOPED_TRACE(game.Name);
    // A fresh object for each case keeps the last score of one case from turning the first score
    // of the next into a run or a new game.
    PlayNews news;
    for (const Seen &step : game.Steps) {
      std::string said;
      switch (step.What) {
      case Seen::Text:
        said = news.TextDrawn(step.Detail);
        break;
      case Seen::Cue:
        said = news.CueOpened(step.Detail);
        break;
      case Seen::Error:
        said = news.FileNotLoaded(step.Detail);
        break;
      }
      // The check follows every step, so a sentence that comes one step early or late fails at the
      // step named in the message.
      EXPECT_EQ(said, step.Said) << "after " << step.Detail;
    }
  }
}

} // namespace
} // namespace kelmo::platform
