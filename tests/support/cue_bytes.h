#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace kelmo::testing {

// A cue as its writer made it: a format, the sample bytes that really
// follow the data chunk's header, and the size that header claims. (A
// constructor rather than an aggregate: GCC 12 at -O2 warns falsely of
// uninitialised vectors in tables of aggregates holding them.)
struct CueLayout {
  CueLayout(std::uint16_t tag, std::uint32_t channels, std::uint32_t bits,
            std::vector<std::uint8_t> samples, std::uint32_t claimedBytes = 0,
            std::uint32_t rate = 8000, bool listChunkFirst = false)
      : Tag(tag), Channels(channels), Bits(bits), Samples(std::move(samples)),
        ClaimedBytes(claimedBytes), Rate(rate), ListChunkFirst(listChunkFirst) {}

  std::uint16_t Tag; // 1: PCM, 3: floating point
  std::uint32_t Channels;
  std::uint32_t Bits;
  std::vector<std::uint8_t> Samples;
  std::uint32_t ClaimedBytes; // 0: as many as there are
  std::uint32_t Rate;
  bool ListChunkFirst; // an odd-sized chunk of other matters before the format
};

// The WAV file of that layout. Its RIFF size is a lie (0xFFFFFFFF) that
// readers must not rely on or pass on.
std::vector<std::uint8_t> CueBytes(const CueLayout &layout);

// Sample bytes as a file holds them, little-endian.
std::vector<std::uint8_t> Bytes16(std::initializer_list<int> samples);
std::vector<std::uint8_t> BytesFloat(std::initializer_list<float> samples);

} // namespace kelmo::testing
