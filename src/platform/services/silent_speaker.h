#pragma once

#include "platform/services/speaker.h"

namespace kelmo::platform {

// A speaker no one listens to: the narration forms no sentence for it.
class SilentSpeaker : public Speaker {
public:
  bool Listening() const override { return false; }
  void Say(const std::string &, Urgency) override {}
};

} // namespace kelmo::platform
