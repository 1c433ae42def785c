/*
 * Compares the form's state field by field with non-fatal checks, so one run reports every value
 * that differs, not just the first.
 */
#include "support/game_expectations.h"

#include <gtest/gtest.h>

namespace kelmo::testing {

void ExpectFreshGame(const TestForm &t, int reseedsBefore) {
  EXPECT_EQ(t.Form.Score, 0);
  EXPECT_EQ(t.Form.GameOver, 0);
  EXPECT_EQ(t.Form.NoSelection, 1);
  EXPECT_EQ(t.Form.FrameMode, 1);
  EXPECT_EQ(t.Form.CursorRow, 1);
  EXPECT_EQ(t.Form.CursorCol, 1);
  EXPECT_GT(t.Random.Reseeds, reseedsBefore);
}

} // namespace kelmo::testing
