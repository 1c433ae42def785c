/*
 * Forwards cues to the wrapped player, turning a failed open into a report and silence while
 * closing.
 */
#include "platform/driver/farewell_player.h"

#include "platform/errors/error_report.h"
#include "platform/errors/platform_error.h"

namespace kelmo::platform {

void FarewellPlayer::Open() {
  Player.FileName = FileName;
  // Each open starts afresh, so one failed cue doesn't mute the next.
  Silent = false;
  if (!Closing) {
    Player.Open();
    return;
  }
  try {
    Player.Open();
  } catch (const PlatformError &error) {
    Reporter.Report(error);
    Silent = true;
  }
}

void FarewellPlayer::Play() {
  if (!Silent)
    Player.Play();
}

void FarewellPlayer::Close() {
  Silent = false;
  Player.Close();
}

} // namespace kelmo::platform
