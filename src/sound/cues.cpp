#include "app/form.h"

#include "platform/services/media_player.h"
#include "platform/services/path_join.h"

namespace kelmo {

// Cues are opened whether or not sound is on, so a missing cue file is
// noticed every time its event comes.
void TForm1::OpenCue(const std::string &fileName) {
  MediaPlayer1.FileName = platform::JoinPath(AppDir, fileName);
  MediaPlayer1.Open();
}

void TForm1::PlayCue(const std::string &fileName) {
  OpenCue(fileName);
  if (SoundOn == 1)
    MediaPlayer1.Play();
}

void TForm1::ReplayCue() {
  if (SoundOn == 1)
    MediaPlayer1.Play();
}

} // namespace kelmo
