#pragma once

#include "platform/driver/stall_watch.h"
#include "platform/services/media_player.h"

namespace kelmo {

class Narration;

// The media player the form is made on when its play is told: every call
// goes on to the real player unchanged, and while the narration records, it
// first hears which cue is being opened.
class CueWitness : public platform::MediaPlayer {
public:
  CueWitness(platform::MediaPlayer &player, Narration &narration)
      : Player(player), Story(narration) {}

  void Open() override;
  void Play() override { Player.Play(); }
  void Close() override { Player.Close(); }

private:
  platform::MediaPlayer &Player;
  Narration &Story;
};

// The same for the stall watch: the speed measurement's start is the
// "Please wait" the player waits through.
class MeasurementWitness : public platform::StallWatch {
public:
  MeasurementWitness(platform::StallWatch &stalls, Narration &narration)
      : Stalls(stalls), Story(narration) {}

  void BeginMeasurement() override;
  double EndMeasurement() override { return Stalls.EndMeasurement(); }

private:
  platform::StallWatch &Stalls;
  Narration &Story;
};

} // namespace kelmo
