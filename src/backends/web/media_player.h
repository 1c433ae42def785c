#pragma once

#include "platform/services/media_player.h"

namespace kelmo::web {

// Plays WAV cues through Web Audio. Open reads and checks the file as the
// desktop does, so a missing or bad cue is the same error naming it; the
// samples then wait in the page as the open cue. Browsers let a page sound
// only after the player's first key or click: cues before it are silent,
// not errors.
class MediaPlayer : public platform::MediaPlayer {
public:
  MediaPlayer() = default;
  ~MediaPlayer() override;
  MediaPlayer(const MediaPlayer &) = delete;
  MediaPlayer &operator=(const MediaPlayer &) = delete;

  void Open() override;
  void Play() override;
  void Close() override;

private:
  bool CueOpen = false;
};

} // namespace kelmo::web
