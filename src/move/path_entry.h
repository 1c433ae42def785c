#pragma once

#include "game/board.h"
#include "platform/text/number_text.h"

namespace kelmo {

// A path entry reads back as label, row and column, two digits each.
inline int EntryRow(const PathEntry &entry) {
  return platform::StrToInt(entry.View().substr(2, 2));
}
inline int EntryCol(const PathEntry &entry) {
  return platform::StrToInt(entry.View().substr(4, 2));
}

} // namespace kelmo
