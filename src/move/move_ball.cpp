#include "app/form.h"
#include "move/move_phases.h"
#include "sound/cue_files.h"

namespace kelmo {

void PlanMove(TForm1 &form) {
  SearchPath(form);
  if (form.PathFound == 0) {
    form.PlayCue(RefusedCue);
    return;
  }
  // Playing does not wait: the cue sounds while the ball travels.
  form.PlayCue(MoveCue);
  TracePath(form);
}

// Sends the ball at CurRow, CurCol to TargetRow, TargetCol if a way of empty
// cells joins them, and shows it travelling. The board itself is left to
// the turn, which moves the ball's code once PathFound says it arrived.
void TForm1::MoveBall() {
  PlanMove(*this);
  if (PathFound == 1)
    PlayPath(*this);
}

} // namespace kelmo
