#include "backends/web/media_player.h"

#include "backends/web/page.h"
#include "platform/media/cue_samples.h"

namespace kelmo::web {

using namespace platform;

MediaPlayer::~MediaPlayer() {
  Close();
}

void MediaPlayer::Open() {
  Close();
  // Web Audio takes every channel count a cue may have, at any rate.
  CueSamples cue = CueAsFloat(FileName, ReadWavFile(FileName), WavLimits::MaxChannels);
  // Without Web Audio the cue is still checked, and plays into silence.
  kelmo_audio_load(cue.Samples.data(), static_cast<int>(cue.Frames()), cue.Channels,
                   static_cast<int>(cue.SampleRate));
  CueOpen = true;
}

void MediaPlayer::Play() {
  if (CueOpen)
    kelmo_audio_play();
}

void MediaPlayer::Close() {
  kelmo_audio_close();
  CueOpen = false;
}

} // namespace kelmo::web
