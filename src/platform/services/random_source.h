#pragma once

namespace kelmo::platform {

// The game's random generator.
class RandomSource {
public:
  virtual ~RandomSource() = default;
  // Seeds the generator afresh from the clock.
  virtual void Randomize() = 0;
  // A uniformly distributed real r, 0 <= r < 1, in steps of 2^-32.
  virtual double Random() = 0;
};

} // namespace kelmo::platform
