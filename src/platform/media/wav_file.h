#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kelmo::platform {

// A sound cue read whole into memory, its headers checked. The samples are
// left as the file holds them: interleaved, little-endian.
struct WavFile {
  enum class Encoding { Pcm, Float };

  Encoding SampleEncoding = Encoding::Pcm;
  int Channels = 0;
  std::uint32_t SampleRate = 0;    // frames a second
  int BitsPerSample = 0;           // 8 (unsigned), 16, 24, 32; 32 or 64 for Float
  std::vector<std::uint8_t> Bytes; // the whole file
  std::size_t DataOffset = 0;      // where the samples start in Bytes
  std::size_t DataBytes = 0;       // whole frames only

  int FrameBytes() const { return Channels * (BitsPerSample / 8); }
  std::uint64_t Frames() const { return DataBytes / static_cast<std::uint64_t>(FrameBytes()); }
  const std::uint8_t *Samples() const { return Bytes.data() + DataOffset; }
  // Whether the bytes hold every sample DataBytes counts: true of what
  // ParseWav returns; a converter checks it before it reads.
  bool SamplesPresent() const {
    return DataOffset <= Bytes.size() && DataBytes <= Bytes.size() - DataOffset;
  }
};

// Limits that every sensible cue fits: the game's own last about a second.
// They bound what a backend allocates for a cue once decoded and converted
// to the sound device's format.
struct WavLimits {
  static constexpr std::uint64_t MaxFileBytes = 16u << 20;
  static constexpr std::uint64_t MaxSeconds = 30;
  static constexpr std::uint32_t MinSampleRate = 1000;
  static constexpr std::uint32_t MaxSampleRate = 384000;
  static constexpr int MaxChannels = 8;
};

// Reads a WAV file and checks it: a RIFF "WAVE" file with a "fmt " chunk of
// uncompressed PCM or floating-point samples within WavLimits and a "data"
// chunk inside the file. The file's size is checked before it is read.
// Throws PlatformError naming the file and what is wrong.
WavFile ReadWavFile(const std::string &fileName);

// Checks bytes already in memory as ReadWavFile does; `fileName` names them
// in errors.
WavFile ParseWav(const std::string &fileName, std::vector<std::uint8_t> bytes);

// A stretch of the samples as floats from -1 to 1: `count` samples from
// sample `first` on (a frame is Channels samples), for a converter that works
// piece by piece rather than holding all of a cue as floats (CueAsFloat in
// cue_samples.h gives a whole cue). The stretch must lie within the samples.
void SamplesAsFloat(const WavFile &wav, std::size_t first, std::size_t count, float *out);

} // namespace kelmo::platform
