/*
 * Doubles the wait on each failure in a row: 1, 2, 4, 8, 16, then 30 seconds.
 */
#include "backends/sdl/narration_timetable.h"

#include <algorithm>

namespace kelmo::sdl {

void ServerBackoff::Failed(NarrationClock::time_point now) {
  Wait = Wait.count() == 0 ? NarrationClock::duration(FirstWait)
                           : std::min<NarrationClock::duration>(Wait * 2, LongestWait);
  Next = now + Wait;
}

} // namespace kelmo::sdl
