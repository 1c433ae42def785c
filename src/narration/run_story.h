#pragma once

#include "narration/play_moment.h"

#include <string>
#include <vector>

namespace kelmo {

// The runs one check removed, from the moment it began (`checked`, with the
// ball it checked at Current) to the next one (`after`), each run with the
// cells it cleared and its points, then the score; nothing if the check
// removed nothing. A ball placed at `after` (`placedAnew`) may stand on a
// cell the check had just cleared.
std::vector<std::string> TellRuns(const PlayMoment &checked, const PlayMoment &after,
                                  bool placedAnew);

} // namespace kelmo
