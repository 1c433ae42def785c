#include "app/form.h"

#include "platform/services/media_player.h"
#include "platform/services/process_host.h"
#include "sound/cue_files.h"

namespace kelmo {

// The farewell: the cue, a wait long enough to hear it, and the end. If the
// cue cannot be opened the error ends this and the game plays on.
void TForm1::ExitGame() {
  PlayCue(FarewellCue);
  for (int i = 1; i <= 170; ++i)
    Pause();
  MediaPlayer1.Close();
  Host.EndProcess(0);
}

} // namespace kelmo
