#pragma once

#include "platform/services/media_player.h"

#include <cstdio>
#include <string>

namespace kelmo::headless {

// The media player's duty: Open stops what sounds and reads FileName with
// the shared WAV reader, so a missing or broken cue fails here as it does
// everywhere; Play starts the open cue and returns at once; Close stops and
// forgets it. With no sound device at all, cues play into silence, and each
// one played is written to the output (if any) as "cue <file>", so a
// transcript shows what the player would have heard.
class MediaPlayer : public platform::MediaPlayer {
public:
  explicit MediaPlayer(std::FILE *output = stdout) : Output(output) {}

  void Open() override;
  void Play() override;
  void Close() override;

  // Whether a cue is open.
  bool CueIsOpen() const { return !OpenCue.empty(); }

private:
  std::FILE *Output;
  std::string OpenCue; // the base name of the open cue, empty if none
};

} // namespace kelmo::headless
