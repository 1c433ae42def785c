#pragma once

#include "platform/services/media_player.h"

namespace kelmo::platform {

class ErrorReporter;

// The media player the form plays through, and the one statement of the
// farewell rule. It passes everything on to the backend's player, except
// while the desktop or the system asks the game to close (the close button,
// a logout, a signal): then a cue that cannot be opened is reported once and
// leaves silence instead of ending the farewell, which goes on with its usual
// wait, and the game always ends with status 0. A program that stayed open
// after such a request could only be killed; Esc and the exit picture, the
// game's own ways out, still stop at the error and play on.
class FarewellPlayer : public MediaPlayer {
public:
  FarewellPlayer(MediaPlayer &player, ErrorReporter &reporter)
      : Player(player), Reporter(reporter) {}

  void Open() override;
  void Play() override;
  void Close() override;

  // Set while the form answers a close request from outside.
  void SetClosing(bool closing) { Closing = closing; }

private:
  MediaPlayer &Player;
  ErrorReporter &Reporter;
  bool Closing = false;
  bool Silent = false; // the open cue failed during a close request
};

} // namespace kelmo::platform
