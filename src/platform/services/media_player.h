#pragma once

#include <string>

namespace kelmo::platform {

// The player of the game's sound cues: at most one cue is open and at most one
// sounds at a time.
class MediaPlayer {
public:
  virtual ~MediaPlayer() = default;

  std::string FileName; // full path of the file that Open loads

  // Stops what sounds, forgets the open cue and loads FileName. Throws
  // PlatformError naming the file when it is missing or not a readable WAV.
  virtual void Open() = 0;
  // Starts the open cue from its beginning and returns at once.
  virtual void Play() = 0;
  // Stops the sound and forgets the open cue.
  virtual void Close() = 0;
};

} // namespace kelmo::platform
