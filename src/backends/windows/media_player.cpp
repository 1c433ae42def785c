/*
 * Plays one sound from memory. Playback is asynchronous and reads straight from Cue, so the sound
 * must be stopped before that buffer is changed or freed.
 */
#include "backends/windows/media_player.h"

#include "backends/windows/playable_wav.h"
#include "platform/media/wav_file.h"

#include "backends/windows/windows_api.h"

#include <mmsystem.h>

namespace kelmo::windows {

using namespace platform;

MediaPlayer::~MediaPlayer() {
  if (!Cue.empty())
    StopSound();
}

void MediaPlayer::StopSound() {
  PlaySoundW(nullptr, nullptr, 0);
}

void MediaPlayer::Open() {
  // Closing first also means that if reading throws, Cue stays empty and Play does nothing.
  Close();
  Cue = PlayableWav(FileName, ReadWavFile(FileName));
}

void MediaPlayer::Play() {
  if (Cue.empty())
    return;
  // A new sound replaces the one playing; failure (no device) is silence.
  PlaySoundW(reinterpret_cast<LPCWSTR>(Cue.data()), nullptr,
             SND_MEMORY | SND_ASYNC | SND_NODEFAULT);
}

void MediaPlayer::Close() {
  StopSound();
  Cue.clear();
}

} // namespace kelmo::windows
