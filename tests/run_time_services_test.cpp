/*
 * Tests the random generator, its seeding and the joining of paths. Randomize seeds a generator
 * from a fixed number, from the variable named by SeedVariable or, without a valid one, from the
 * clock. Draws collects values so that whole sequences can be compared, and ScopedVariable sets
 * the environment before the generators under test are made.
 */
#include "platform/services/mersenne_random.h"
#include "platform/services/path_join.h"
#include "platform/services/seed_text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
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
    // 4294967296 is 2 to the 32nd. Scaling a double by a power of two is exact here, so the
    // comparison with floor needs no tolerance.
    double steps = value * 4294967296.0;
    ASSERT_EQ(steps, std::floor(steps)) << value;
    smallest = std::min(smallest, value);
    largest = std::max(largest, value);
  }
  // With 10000 even draws, the chance that none falls below 0.01 is 0.99 to the 10000th, about
  // 2e-44.
  EXPECT_LT(smallest, 0.01);
  EXPECT_GT(largest, 0.99);
}

// Takes the generator by reference, so a second call goes on where the first stopped.
std::vector<double> Draws(platform::MersenneRandom &random, int count) {
  std::vector<double> values;
  for (int i = 0; i < count; ++i)
    values.push_back(random.Random());
  return values;
}

// Sets an environment variable for one test and restores it after.
class ScopedVariable {
public:
  ScopedVariable(const char *name, const char *value) : Name(name) {
    // The old value is copied at once, since the pointer from getenv may not survive a later
    // change to the environment. Old stays empty if the variable was not set, and the destructor
    // then removes it.
    if (const char *old = std::getenv(name))
      Old = old;
    Set(value);
  }
  ~ScopedVariable() { Set(Old ? Old->c_str() : nullptr); }

private:
  void Set(const char *value) {
#ifdef _WIN32
    // An empty value removes the variable on Windows, so there the "" case runs with it unset.
    _putenv_s(Name, value ? value : "");
#else
    if (value)
      setenv(Name, value, 1);
    else
      unsetenv(Name);
#endif
  }
  const char *Name;
  std::optional<std::string> Old;
};

TEST(MersenneRandom, RandomizeFromTheClockStartsAFreshSequence) {
  platform::MersenneRandom first(std::nullopt), second(std::nullopt);
  auto seeded = std::chrono::high_resolution_clock::now();
  first.Randomize();
  // The second seed is taken at a later reading of the clock.
  while (std::chrono::high_resolution_clock::now() == seeded) {
  }
  second.Randomize();
  EXPECT_NE(Draws(first, 4), Draws(second, 4)) << "two generators seeded at different moments";
}

TEST(MersenneRandom, AFixedSeedReplaysEveryReseed) {
  platform::MersenneRandom first(12345u), second(12345u), other(12346u);
  std::vector<std::vector<double>> a, b, c;
  for (int game = 0; game < 3; ++game) {
    first.Randomize();
    second.Randomize();
    other.Randomize();
    a.push_back(Draws(first, 8));
    b.push_back(Draws(second, 8));
    c.push_back(Draws(other, 8));
  }
  EXPECT_EQ(a, b) << "the same seed, the same draws after every reseed";
  EXPECT_NE(a[0], a[1]) << "each reseed starts a new sequence, not the first again";
  EXPECT_NE(a[1], a[2]);
  EXPECT_NE(a[0], c[0]) << "another seed, other draws";
  for (const auto &draws : a)
    for (double value : draws) {
      EXPECT_GE(value, 0.0);
      EXPECT_LT(value, 1.0);
    }
}

TEST(MersenneRandom, SeedsOnlyFromAValidSeedVariable) {
  // 4000000000 is too large for a signed 32-bit integer but fits an unsigned one, so the upper
  // half of the seed range is covered.
  platform::MersenneRandom expected(4000000000u);
  expected.Randomize();
  std::vector<double> fixed = Draws(expected, 8);
  {
    ScopedVariable seed(platform::SeedVariable, "4000000000");
    platform::MersenneRandom random;
    random.Randomize();
    EXPECT_EQ(Draws(random, 8), fixed) << "KELMO_SEED=4000000000";
  }
  // A variable that is not a seed is left aside: the clock seeds, and two
  // generators seeded at different moments differ.
  for (const char *junk : {"abc", "-5", "", "4000000000x"}) {
    ScopedVariable seed(platform::SeedVariable, junk);
    platform::MersenneRandom first, second;
    auto seeded = std::chrono::high_resolution_clock::now();
    first.Randomize();
    while (std::chrono::high_resolution_clock::now() == seeded) {
    }
    second.Randomize();
    EXPECT_NE(Draws(first, 4), Draws(second, 4)) << "KELMO_SEED='" << junk << "'";
  }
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
