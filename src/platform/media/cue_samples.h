#pragma once

#include "platform/media/wav_file.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kelmo::platform {

// A cue's samples as floats from -1 to 1, interleaved, at the cue's own rate:
// what a backend hands to a sound system that mixes and plays on its own.
struct CueSamples {
  int Channels = 0;
  std::uint32_t SampleRate = 0; // frames a second
  std::vector<float> Samples;

  std::uint64_t Frames() const {
    return Channels > 0 ? Samples.size() / static_cast<std::uint64_t>(Channels) : 0;
  }
};

struct CueSampleLimits {
  // A sample takes at least one byte of its file, so no cue within
  // WavLimits has more: 16 M samples, 64 MB as floats.
  static constexpr std::uint64_t MaxSamples = WavLimits::MaxFileBytes;
};

// Converts a checked cue's samples to floats. A cue of more channels than
// `maxChannels` is mixed down to one, each frame the average of its
// channels; other cues keep theirs. The number of samples is worked out in 64
// bits and refused above CueSampleLimits::MaxSamples before anything is
// allocated, as is a cue whose samples do not lie within its bytes. Throws
// PlatformError naming the file.
CueSamples CueAsFloat(const std::string &fileName, const WavFile &wav, int maxChannels);

// The one rule from a sample from -1 to 1 back to 16 bits: full scale is
// 32768 steps each way, as 16-bit samples count it and the WAV reader
// divides by, so a 16-bit cue comes through unchanged; +1.0 itself is one
// step too far and is held at 32767.
std::int16_t SampleAs16Bit(double value);

} // namespace kelmo::platform
