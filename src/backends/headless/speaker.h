#pragma once

#include "platform/services/narration_setting.h"
#include "platform/services/speaker.h"

#include <cstdio>

namespace kelmo::headless {

// The speaker's duty (speaker.h), with no screen reader: each sentence is a
// line "say <sentence>" on the output, among the cues and the screen's
// digests, so tests and fuzzing read the narration as text. It speaks unless
// the player's setting says off.
class Speaker : public platform::Speaker {
public:
  Speaker() : Speaker(stdout, platform::NarrationSettingFromEnvironment()) {}
  Speaker(std::FILE *output, platform::NarrationSetting setting)
      : Output(output), Speaking(setting != platform::NarrationSetting::Off) {}

  bool Listening() const override { return Output != nullptr && Speaking; }
  void Say(const std::string &sentence, platform::Urgency urgency) override;

private:
  std::FILE *Output;
  bool Speaking;
};

} // namespace kelmo::headless
