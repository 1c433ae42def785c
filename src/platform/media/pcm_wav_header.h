#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kelmo::platform {

// The plainest WAV file, which every player reads: a 44-byte header (the
// RIFF "WAVE" tag, a "fmt " chunk of 16-bit PCM and the "data" chunk's
// size), then the samples, little-endian, channels interleaved.
inline constexpr std::size_t PcmWavHeaderBytes = 44;

// Appends the header of such a file whose samples take `dataBytes`.
void AppendPcmWavHeader(std::vector<std::uint8_t> &bytes, std::uint32_t channels,
                        std::uint32_t sampleRate, std::uint32_t dataBytes);

} // namespace kelmo::platform
