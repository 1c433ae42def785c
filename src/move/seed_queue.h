#pragma once

#include "app/form_state.h"

namespace kelmo {

// The seed queues of the path search are rings with a read and a write
// position and a wrap count for each. A cell goes onto the left queue only
// while its right-hand neighbour is being filled (and onto the right queue
// only from its left-hand one), and every cell is filled once, so a search
// pushes at most one seed per play cell onto each queue: 81 slots hold them
// all and the ring never comes round onto a pending seed.

struct Seed {
  int Row = 0, Col = 0, Start = 0;
};

inline void ResetSeeds(SeedQueue &queue) {
  queue.WritePos = queue.ReadPos = queue.WriteWraps = queue.ReadWraps = 0;
}

inline void PushSeed(SeedQueue &queue, const Seed &seed) {
  queue.WritePos = queue.WritePos + 1;
  if (queue.WritePos == SeedQueue::Slots + 1) {
    queue.WritePos = 1;
    queue.WriteWraps = queue.WriteWraps + 1;
  }
  queue.Rows[queue.WritePos] = seed.Row;
  queue.Cols[queue.WritePos] = seed.Col;
  queue.Starts[queue.WritePos] = seed.Start;
}

// Equal positions with different wrap counts would mean a full ring, not an
// empty one.
inline bool SeedsEmpty(const SeedQueue &queue) {
  return queue.ReadPos == queue.WritePos && queue.ReadWraps == queue.WriteWraps;
}

inline Seed TakeSeed(SeedQueue &queue) {
  queue.ReadPos = queue.ReadPos + 1;
  if (queue.ReadPos == SeedQueue::Slots + 1) {
    queue.ReadPos = 1;
    queue.ReadWraps = queue.ReadWraps + 1;
  }
  return {queue.Rows[queue.ReadPos], queue.Cols[queue.ReadPos], queue.Starts[queue.ReadPos]};
}

} // namespace kelmo
