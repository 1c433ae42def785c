#pragma once

#include <string>
#include <vector>

namespace kelmo::assetgen {

inline constexpr int SampleRate = 44100;

// Writes 16-bit PCM mono at SampleRate. Samples run from -1 to 1; anything
// beyond is clamped, though the cues are made to stay well inside.
void WriteWav(const std::string &path, const std::vector<double> &samples);

} // namespace kelmo::assetgen
