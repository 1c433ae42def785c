#pragma once

#include <string>
#include <string_view>

namespace kelmo::platform {

// Puts into words what a player who sees the screen notices change, for a
// player who listens instead: the score, a refused move, a run cleared, the
// end of the game, a file that could not be loaded. The backend tells it
// what it already sees pass (a number drawn, a cue opened by its file name,
// an error reported); each call returns the sentence to say, or nothing when
// nothing changed that a player would notice.
class PlayNews {
public:
  // A text drawn on the screen: the game draws one number, the score, and
  // other texts (the waiting message, the credit line) that are no news.
  std::string TextDrawn(std::string_view text);
  // A cue opened to be played, by its path: the knock of a move refused and
  // the tune of a full board are news.
  std::string CueOpened(std::string_view path);
  // An error the platform reports, "<path>: <reason>"; it is said with the
  // file's name alone.
  std::string FileNotLoaded(std::string_view message);

private:
  long long Score = -1; // none shown yet
};

} // namespace kelmo::platform
