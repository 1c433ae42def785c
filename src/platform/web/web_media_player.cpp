#include "platform/web/web_media_player.h"

#include "platform/wav_file.h"
#include "platform/web/page.h"

namespace kelmo::platform {

WebMediaPlayer::~WebMediaPlayer() {
  Close();
}

void WebMediaPlayer::Open() {
  Close();
  WavFile wav = ReadWavFile(FileName);
  std::vector<float> samples = SamplesAsFloat(wav);
  // Without Web Audio the cue is still checked, and plays into silence.
  kelmo_audio_load(samples.data(), static_cast<int>(wav.Frames()), wav.Channels,
                   static_cast<int>(wav.SampleRate));
  CueOpen = true;
}

void WebMediaPlayer::Play() {
  if (CueOpen)
    kelmo_audio_play();
}

void WebMediaPlayer::Close() {
  kelmo_audio_close();
  CueOpen = false;
}

} // namespace kelmo::platform
