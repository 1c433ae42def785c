#pragma once

#include "support/test_form.h"

namespace kelmo::testing {

// What F2 and the new-game picture both leave: score 0, no game over, no
// selection, only the cursor frame and that on field cell 1, 1, and a random
// source reseeded since `reseedsBefore`.
void ExpectFreshGame(const TestForm &t, int reseedsBefore);

} // namespace kelmo::testing
