/*
 * Runs every case of the shared table through SpeaksNarration and describes the case whose answer
 * differs from the expected one.
 */
#include "platform/services/narration_choice.h"
#include "support/narration_choices.h"

#include <gtest/gtest.h>

namespace kelmo::testing {
namespace {

TEST(NarrationChoice, TheSettingFirstThenTheScreenReader) {
  for (const NarrationChoiceCase &c : NarrationChoices)
    EXPECT_EQ(platform::SpeaksNarration(c.Setting, c.ScreenReaderRuns), c.Speaks) << Describe(c);
}

} // namespace
} // namespace kelmo::testing
