#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace kelmo::testing {

// A cue as its writer made it: a format, the sample bytes that really
// follow the data chunk's header, and the size that header claims.
struct CueLayout {
  std::uint16_t Tag = 1; // 1: PCM, 3: floating point
  std::uint32_t Channels = 1;
  std::uint32_t Bits = 16;
  std::vector<std::uint8_t> Samples = {};
  std::uint32_t ClaimedBytes = 0; // 0: as many as there are
  std::uint32_t Rate = 8000;
  bool ListChunkFirst = false; // an odd-sized chunk of other matters before the format
};

// The WAV file of that layout. Its RIFF size is a lie (0xFFFFFFFF) that
// readers must not rely on or pass on.
std::vector<std::uint8_t> CueBytes(const CueLayout &layout);

// Sample bytes as a file holds them, little-endian.
std::vector<std::uint8_t> Bytes16(std::initializer_list<int> samples);
std::vector<std::uint8_t> BytesFloat(std::initializer_list<float> samples);

} // namespace kelmo::testing
