#include "platform/services/narration_choice.h"

#include <gtest/gtest.h>

namespace kelmo::platform {
namespace {

struct ChoiceCase {
  NarrationSetting Setting;
  bool ScreenReaderRuns;
  bool Speaks;
};

TEST(NarrationChoice, TheSettingFirstThenTheScreenReader) {
  const ChoiceCase cases[] = {
      {NarrationSetting::Auto, false, false}, // a seeing player hears nothing new
      {NarrationSetting::Auto, true, true},   {NarrationSetting::On, false, true},
      {NarrationSetting::On, true, true},     {NarrationSetting::Off, false, false},
      {NarrationSetting::Off, true, false}, // off is off, reader or not
  };
  for (const ChoiceCase &c : cases)
    EXPECT_EQ(SpeaksNarration(c.Setting, c.ScreenReaderRuns), c.Speaks)
        << "setting " << static_cast<int>(c.Setting) << ", reader " << c.ScreenReaderRuns;
}

} // namespace
} // namespace kelmo::platform
