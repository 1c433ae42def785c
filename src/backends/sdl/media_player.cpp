#include "backends/sdl/media_player.h"

#include "backends/sdl/cue_conversion.h"
#include "os/linux/quiet_alsa.h"
#include "platform/errors/platform_error.h"
#include "platform/media/wav_file.h"

#include <SDL.h>

namespace kelmo::sdl {

using namespace platform;

MediaPlayer::~MediaPlayer() {
  if (Device)
    SDL_CloseAudioDevice(Device);
  if (AudioStarted)
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MediaPlayer::Audible() {
  OpenDevice();
  return Device != 0;
}

std::size_t MediaPlayer::QueuedBytes() const {
  return Device ? SDL_GetQueuedAudioSize(Device) : 0;
}

void MediaPlayer::OpenDevice() {
  if (DeviceTried)
    return;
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
  // No changes allowed: SDL converts to whatever the hardware wants on its
  // own, a little at a time, and a cue's converted size stays predictable.
  Device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &DeviceSpec, 0);
}

void MediaPlayer::Stop() {
  if (Device) {
    SDL_PauseAudioDevice(Device, 1);
    SDL_ClearQueuedAudio(Device);
  }
}

void MediaPlayer::Open() {
  Stop();
  Cue = std::vector<std::uint8_t>(); // frees it, before the next cue is read
  CueOpen = false;
  OpenDevice();
  Load();
}

void MediaPlayer::Load() {
  WavFile wav = ReadWavFile(FileName);
  if (Device)
    Cue = ConvertCue(FileName, wav, DeviceSpec);
  CueOpen = true; // without a device: checked, and played into silence
}

void MediaPlayer::Play() {
  if (!CueOpen || !Device)
    return;
  // One cue at a time: whatever still sounds is cut off and the cue starts
  // again from its beginning.
  SDL_ClearQueuedAudio(Device);
  SDL_QueueAudio(Device, Cue.data(), static_cast<Uint32>(Cue.size()));
  SDL_PauseAudioDevice(Device, 0);
}

void MediaPlayer::Close() {
  Stop();
  Cue = std::vector<std::uint8_t>();
  CueOpen = false;
}

} // namespace kelmo::sdl
