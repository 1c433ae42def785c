#pragma once

#include "platform/random_source.h"

#include <random>

namespace kelmo::platform {

// The game's random reals from a 32-bit Mersenne Twister, seeded afresh from
// the clock on Randomize.
class MersenneRandom : public RandomSource {
public:
  void Randomize() override;
  double Random() override;

private:
  std::mt19937 Generator;
};

} // namespace kelmo::platform
