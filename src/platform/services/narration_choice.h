#pragma once

#include "platform/services/narration_setting.h"

namespace kelmo::platform {

// Whether a desktop speaks the narration: the player's setting first, and
// without one, only while the system says a screen reader runs, so a seeing
// player hears nothing new.
constexpr bool SpeaksNarration(NarrationSetting setting, bool screenReaderRuns) {
  switch (setting) {
  case NarrationSetting::On:
    return true;
  case NarrationSetting::Off:
    return false;
  case NarrationSetting::Auto:
    break;
  }
  return screenReaderRuns;
}

} // namespace kelmo::platform
