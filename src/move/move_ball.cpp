#include "app/form.h"

namespace kelmo {

// Placeholder until the path search lands: every move is refused.
void TForm1::MoveBall() {
  PathFound = 0;
  PlayCue("hammer.wav");
}

void TForm1::RecordStep() {}
void TForm1::AnimateStep() {}

} // namespace kelmo
