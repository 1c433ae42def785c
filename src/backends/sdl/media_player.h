#pragma once

#include "platform/services/media_player.h"

#include <SDL_audio.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace kelmo::platform {
class PlatformError;
} // namespace kelmo::platform

namespace kelmo::sdl {

// Plays WAV cues through SDL's audio queue. The device is opened on the
// first Open and kept, always in one format (44.1 kHz, 16-bit stereo; SDL
// adapts it to the hardware), so that a cue's size in that format is known
// before it is converted. Without any sound device the cues play into
// silence, but files are still read and checked, so a missing cue is still
// an error. The file is read by the game's own reader; SDL never opens it.
class MediaPlayer : public platform::MediaPlayer {
public:
  MediaPlayer() = default;
  ~MediaPlayer() override;
  MediaPlayer(const MediaPlayer &) = delete;
  MediaPlayer &operator=(const MediaPlayer &) = delete;

  void Open() override;
  void Play() override;
  void Close() override;

  // Whether cues reach a sound device (false: they play into silence).
  bool Audible();
  // Bytes of the open cue in the device's format, and bytes still waiting to
  // sound: what a test can see of "at most one cue sounds".
  std::size_t CueBytes() const { return Cue.size(); }
  std::size_t QueuedBytes() const;
  // Whether a cue is open, heard or not.
  bool CueIsOpen() const { return CueOpen; }

private:
  void OpenDevice();
  void Stop();
  void Load();

  bool DeviceTried = false;
  bool AudioStarted = false;
  SDL_AudioDeviceID Device = 0;
  SDL_AudioSpec DeviceSpec{};
  std::vector<std::uint8_t> Cue; // the open cue, in the device's format
  bool CueOpen = false;
};

} // namespace kelmo::sdl
