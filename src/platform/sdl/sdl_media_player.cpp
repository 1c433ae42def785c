/*
 * Plays one cue at a time through SDL's audio queue. Open loads the file and converts it to the
 * device's format, Play queues the converted bytes, and Stop and Close silence them. The device is
 * opened on first need and kept until destruction; without one, cues are still checked but make no
 * sound.
 */
#include "platform/sdl/sdl_media_player.h"

#include "platform/file_access.h"
#include "platform/platform_error.h"
#include "platform/sdl/quiet_alsa.h"

#include <SDL.h>

#include <cstring>
#include <memory>

namespace kelmo::platform {

namespace {
struct WavFree {
  void operator()(Uint8 *buffer) const { SDL_FreeWAV(buffer); }
};
} // namespace

SdlMediaPlayer::~SdlMediaPlayer() {
  if (Device)
    SDL_CloseAudioDevice(Device);
  // Audio can have started without a device opening, so the two are undone separately, the device
  // first.
  if (AudioStarted)
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMediaPlayer::Audible() {
  OpenDevice();
  return Device != 0;
}

std::size_t SdlMediaPlayer::QueuedBytes() const {
  return Device ? SDL_GetQueuedAudioSize(Device) : 0;
}

void SdlMediaPlayer::OpenDevice() {
  if (DeviceTried)
    return;
  // Set before the attempt, so a failure is not tried again for each cue.
  DeviceTried = true;
  QuietAlsaMessages();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    return;
  AudioStarted = true;
  SDL_AudioSpec wanted{};
  wanted.freq = 44100;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 2;
  wanted.samples = 1024;
  // The device may settle on another format than the one wanted; DeviceSpec receives the actual
  // one, which Open converts to.
  Device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &DeviceSpec, SDL_AUDIO_ALLOW_ANY_CHANGE);
}

void SdlMediaPlayer::Stop() {
  if (Device) {
    SDL_PauseAudioDevice(Device, 1);
    SDL_ClearQueuedAudio(Device);
  }
}

void SdlMediaPlayer::Open() {
  // The old cue goes first, so if opening throws, Play finds nothing to play.
  Stop();
  Cue.clear();
  CueOpen = false;
  OpenDevice();

  RequireReadableFile(FileName);
  SDL_AudioSpec format{};
  Uint8 *buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(FileName.c_str(), &format, &buffer, &length))
    throw PlatformError(FileName, SDL_GetError());
  std::unique_ptr<Uint8, WavFree> wav(buffer);
  if (!Device) {
    CueOpen = true; // checked, and played into silence
    return;
  }

  SDL_AudioCVT convert;
  int needed = SDL_BuildAudioCVT(&convert, format.format, format.channels, format.freq,
                                 DeviceSpec.format, DeviceSpec.channels, DeviceSpec.freq);
  if (needed < 0)
    throw PlatformError(FileName, SDL_GetError());
  // SDL converts in place and may need len_mult times the room while it works; the buffer is cut
  // to the converted length afterwards.
  std::vector<std::uint8_t> samples(static_cast<std::size_t>(length) *
                                    (needed ? convert.len_mult : 1));
  std::memcpy(samples.data(), wav.get(), length);
  if (needed) {
    convert.buf = samples.data();
    convert.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&convert) != 0)
      throw PlatformError(FileName, SDL_GetError());
    samples.resize(static_cast<std::size_t>(convert.len_cvt));
  }
  Cue = std::move(samples);
  CueOpen = true;
}

void SdlMediaPlayer::Play() {
  if (!CueOpen || !Device)
    return;
  // One cue at a time: whatever still sounds is cut off and the cue starts
  // again from its beginning.
  SDL_ClearQueuedAudio(Device);
  SDL_QueueAudio(Device, Cue.data(), static_cast<Uint32>(Cue.size()));
  // Stop leaves the device paused, so it has to be set going again.
  SDL_PauseAudioDevice(Device, 0);
}

void SdlMediaPlayer::Close() {
  Stop();
  Cue.clear();
  CueOpen = false;
}

} // namespace kelmo::platform
