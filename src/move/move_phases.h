#pragma once

#include "app/form_state.h"

namespace kelmo {

class TForm1;

// MoveBall in its phases. Each works on the form's state and passes its
// results on through it, as the form's own methods do.

// The label of a cell the fill never reached.
inline constexpr int Unreached = 99;

// Everything MoveBall does before the ball travels: the search from the
// destination, the cue, and, when the ball was reached, the path list.
void PlanMove(TForm1 &form);

// Fills SearchBoard and Distance from the destination and sets PathFound.
void SearchPath(FormState &state);

// Writes the path from the ball (CurRow, CurCol) to the destination into
// PathList, sets PathLen, PathCount and PathFallback.
void TracePath(TForm1 &form);

// Cuts out of entries 1..PathLen everything after an entry up to the last
// entry of the same text, and returns the number of entries left.
int CompressPath(FormState &state);

// True when entries 1..count lead from the ball at (ballRow, ballCol) to the
// destination over empty cells, each sharing a side with the one before.
bool IsPathChain(const FormState &state, int ballRow, int ballCol, int count);

// Lists a shortest way of empty cells from the ball to the destination,
// entries written by RecordStep; sets PathLen and returns the count.
int ListShortestPath(TForm1 &form, int ballRow, int ballCol);

// The ball's travel along entries 1..PathCount.
void PlayPath(TForm1 &form);

} // namespace kelmo
