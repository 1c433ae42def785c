#pragma once

#include "synth.h"

#include <string>
#include <vector>

namespace kelmo::assetgen {

struct Cue {
  std::string FileName;
  Sound Samples;
};

// The game's six cues, each short and unlike the others.
std::vector<Cue> MakeCues();

} // namespace kelmo::assetgen
