/*
 * Resets the form's state for a new game or flips its sound setting, then redraws the screen to
 * match.
 */
#include "ui/commands.h"

#include "app/form.h"

namespace kelmo {

void StartNewGame(TForm1 &form) {
  form.GameOver = 0;
  form.NoSelection = 1;
  form.FrameMode = 1;
  form.NewGame();
  form.DrawScreen();
}

void ToggleSound(TForm1 &form) {
  form.SoundOn = form.SoundOn == 0 ? 1 : 0;
  form.DrawScreen();
}

} // namespace kelmo
