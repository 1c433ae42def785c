#include "platform/services/mersenne_random.h"

#include "platform/services/seed_text.h"

#include <chrono>
#include <cstdlib>

namespace kelmo::platform {

// getenv reads the process's environment on the desktop and on Windows, and
// the page's ENV object in the browser, where the page's address fills it.
MersenneRandom::MersenneRandom() : FixedSeed(ParseSeed(std::getenv(SeedVariable))) {}

void MersenneRandom::Randomize() {
  if (FixedSeed) {
    std::seed_seq seed{static_cast<std::uint32_t>(*FixedSeed),
                       static_cast<std::uint32_t>(*FixedSeed >> 32), Reseeds++};
    Generator.seed(seed);
    return;
  }
  auto ticks = static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
  std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
  Generator.seed(seed);
}

double MersenneRandom::Random() {
  // One 32-bit draw scaled into [0, 1): every result is a whole multiple of 2^-32.
  return static_cast<double>(Generator()) / 4294967296.0;
}

} // namespace kelmo::platform
