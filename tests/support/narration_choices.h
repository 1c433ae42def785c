#pragma once

#include "platform/services/narration_setting.h"

#include <string>

namespace kelmo::testing {

// What the player's setting and the system's screen reader decide between
// them: the rule every desktop's speaker keeps.
struct NarrationChoiceCase {
  platform::NarrationSetting Setting;
  bool ScreenReaderRuns;
  bool Speaks;
};

inline constexpr NarrationChoiceCase NarrationChoices[] = {
    {platform::NarrationSetting::Auto, false, false}, // a seeing player hears nothing new
    {platform::NarrationSetting::Auto, true, true},
    {platform::NarrationSetting::On, false, true},
    {platform::NarrationSetting::On, true, true},
    {platform::NarrationSetting::Off, false, false},
    {platform::NarrationSetting::Off, true, false}, // off is off, reader or not
};

inline std::string Describe(const NarrationChoiceCase &c) {
  return "setting " + std::to_string(static_cast<int>(c.Setting)) + ", reader " +
         std::to_string(c.ScreenReaderRuns);
}

} // namespace kelmo::testing
