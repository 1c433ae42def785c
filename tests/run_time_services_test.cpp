#include "platform/mersenne_random.h"
#include "platform/path_join.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kelmo::testing {
namespace {

TEST(MersenneRandom, DrawsWholeStepsOfTwoToTheMinus32InZeroToOne) {
  platform::MersenneRandom random;
  random.Randomize();
  double smallest = 1, largest = 0;
  for (int i = 0; i < 10000; ++i) {
    double value = random.Random();
    ASSERT_GE(value, 0.0);
    ASSERT_LT(value, 1.0);
    double steps = value * 4294967296.0;
    ASSERT_EQ(steps, std::floor(steps)) << value;
    smallest = std::min(smallest, value);
    largest = std::max(largest, value);
  }
  EXPECT_LT(smallest, 0.01);
  EXPECT_GT(largest, 0.99);
}

TEST(MersenneRandom, RandomizeStartsAFreshSequence) {
  platform::MersenneRandom first, second;
  first.Randomize();
  second.Randomize();
  std::vector<double> a, b;
  for (int i = 0; i < 4; ++i) {
    a.push_back(first.Random());
    b.push_back(second.Random());
  }
  EXPECT_NE(a, b) << "two generators seeded at different moments";
}

TEST(JoinPath, PutsTheSystemsSeparatorBetweenFolderAndName) {
#ifdef _WIN32
  EXPECT_EQ(platform::JoinPath("C:\\Games\\Kelmo", "click.wav"), "C:\\Games\\Kelmo\\click.wav");
#else
  EXPECT_EQ(platform::JoinPath("/home/player/kelmo", "click.wav"), "/home/player/kelmo/click.wav");
#endif
}

} // namespace
} // namespace kelmo::testing
