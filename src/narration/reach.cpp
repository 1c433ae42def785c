#include "narration/reach.h"

#include "app/form_state.h"
#include "move/move_phases.h"
#include "narration/play_moment.h"

#include <memory>

namespace kelmo {

// The search is set up as a pick on the cell would set it up: from the
// selected ball to the cell, in board indices.
bool InReach(const FormState &state, int cell) {
  auto copy = std::make_unique<FormState>(state);
  copy->CurRow = state.SelRow;
  copy->CurCol = state.SelCol;
  copy->TargetRow = RowOf(cell) + 1;
  copy->TargetCol = ColumnOf(cell) + 1;
  SearchPath(*copy);
  return copy->PathFound == 1;
}

} // namespace kelmo
