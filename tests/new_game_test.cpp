#include "support/test_form.h"

#include <gtest/gtest.h>

namespace kelmo::testing {
namespace {

TEST(NewGame, BuildsBorderAndFieldFromTheTemplate) {
  TestForm t;
  t.Form.NewGame();
  for (int r = 1; r <= 11; ++r)
    for (int c = 1; c <= 11; ++c) {
      bool border = r == 1 || r == 11 || c == 1 || c == 11;
      if (border)
        EXPECT_EQ(t.Form.Board[r][c].View(), "09") << r << "," << c;
      else
        EXPECT_TRUE(t.Form.Board[r][c] == "10" ||
                    (t.Form.Board[r][c].At(1) == '1' && t.Form.Board[r][c].At(2) >= '2' &&
                     t.Form.Board[r][c].At(2) <= '7'))
            << r << "," << c;
    }
}

} // namespace
} // namespace kelmo::testing
