#pragma once

#include <cstdint>
#include <optional>

namespace kelmo::platform {

// The name of the environment variable that fixes the game's random seed.
inline constexpr const char *SeedVariable = "KELMO_SEED";

// A seed as the player writes it: a whole decimal number from 0 to
// 2^64 - 1, digits only (no sign, space inside or other base), blanks
// around it allowed. Anything else, or no text at all, gives no seed.
std::optional<std::uint64_t> ParseSeed(const char *text);

} // namespace kelmo::platform
