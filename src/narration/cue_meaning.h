#pragma once

#include <string>

namespace kelmo {

// What a cue the game opens tells of the play, one meaning to each entry of
// the cue list (sound/cue_files.h).
enum class CueMeaning { Other, Ready, Move, Refused, Removal, GameOver, Farewell };

// The meaning of the cue opened from `path`: the entry of the cue list whose
// name ends the path after a folder separator; Other for anything else.
CueMeaning CueMeaningOf(const std::string &path);

} // namespace kelmo
