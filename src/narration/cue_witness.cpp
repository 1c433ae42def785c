#include "narration/cue_witness.h"

#include "narration/cue_meaning.h"
#include "narration/narration.h"

namespace kelmo {

// The moment is taken before the open, which may fail: the game has come to
// it all the same.
void CueWitness::Open() {
  if (Story.Recording())
    Story.CueOpened(CueMeaningOf(FileName));
  Player.FileName = FileName;
  Player.Open();
}

void MeasurementWitness::BeginMeasurement() {
  Story.MeasurementStarts();
  Stalls.BeginMeasurement();
}

} // namespace kelmo
