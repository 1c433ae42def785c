#pragma once

#include "game/board.h"

namespace kelmo {

// Whether a cell holds "10", the whole text compared. The search and the
// trace ask this hundreds of times per move, so it looks at the characters
// directly rather than going through a general text comparison.
inline bool IsEmptyCode(const CellCode &code) {
  return code.Size() == 2 && code.At(1) == EmptyCode[0] && code.At(2) == EmptyCode[1];
}

} // namespace kelmo
