#pragma once

#include "platform/services/media_player.h"

#include <cstdint>
#include <vector>

namespace kelmo::windows {

// Plays WAV cues with PlaySound from memory, asynchronously: Open reads and
// checks the file and keeps a playable copy (see PlayableWav), Play starts
// it from its beginning and returns at once, cutting off whatever sounded.
// Without a sound device PlaySound fails quietly and the cue plays into
// silence; a missing or broken file is still an error at Open.
class MediaPlayer : public platform::MediaPlayer {
public:
  MediaPlayer() = default;
  ~MediaPlayer() override;
  MediaPlayer(const MediaPlayer &) = delete;
  MediaPlayer &operator=(const MediaPlayer &) = delete;

  void Open() override;
  void Play() override;
  void Close() override;

  // The open cue as PlaySound gets it; empty when none is open.
  const std::vector<std::uint8_t> &CueBytes() const { return Cue; }

  // Stops whatever cue sounds, from any player: PlaySound has one sound per
  // process.
  static void StopSound();

private:
  // The buffer must outlive its sound, so the sound stops before it goes.
  std::vector<std::uint8_t> Cue;
};

} // namespace kelmo::windows
