#pragma once

#include "platform/services/random_source.h"

#include <cstdint>
#include <optional>
#include <random>

namespace kelmo::platform {

// The game's random reals from a 32-bit Mersenne Twister. Without a fixed
// seed each Randomize seeds it afresh from the clock. With one, every
// Randomize seeds it from that seed and the number of earlier Randomize
// calls, so a game (and the games after it) replays exactly from the seed
// and the player's moves.
class MersenneRandom : public RandomSource {
public:
  // The seed from the environment (KELMO_SEED) when it holds a valid one.
  MersenneRandom();
  explicit MersenneRandom(std::optional<std::uint64_t> fixedSeed) : FixedSeed(fixedSeed) {}
  void Randomize() override;
  double Random() override;

private:
  std::mt19937 Generator;
  std::optional<std::uint64_t> FixedSeed;
  std::uint32_t Reseeds = 0;
};

} // namespace kelmo::platform
