#pragma once

namespace kelmo {

struct FormState;

// Whether the selected ball could travel to field cell `cell` (0 to 80),
// by the game's own path search run on a copy of the state: the game's
// state, its path list and its cues are left as they are.
bool InReach(const FormState &state, int cell);

} // namespace kelmo
