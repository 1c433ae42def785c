#include "app/form.h"

#include "platform/drawing/canvas.h"

namespace kelmo {

// The one delay of the game: the same small drawing repeated a number of
// times proportional to the calibrated speed.
void TForm1::Pause() {
  double counter = 0;
  while (DelayFactor / 1900 + 1 > counter) {
    counter = counter + 1;
    Canvas.TextOut(0, 0, "*");
  }
}

} // namespace kelmo
