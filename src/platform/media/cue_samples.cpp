/*
 * Turns a parsed WAV into one float buffer, and single values back into 16-bit integers.
 * CueAsFloat checks the description and the size, then has SamplesAsFloat decode the cue in one
 * call or, for a mixdown, frame by frame.
 */
#include "platform/media/cue_samples.h"

#include "platform/errors/platform_error.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kelmo::platform {

CueSamples CueAsFloat(const std::string &fileName, const WavFile &wav, int maxChannels) {
  auto fail = [&](const std::string &reason) { throw PlatformError(fileName, reason); };
  const bool isFloat = wav.SampleEncoding == WavFile::Encoding::Float;
  const bool knownDepth =
      isFloat ? wav.BitsPerSample == 32 || wav.BitsPerSample == 64
              : wav.BitsPerSample % 8 == 0 && wav.BitsPerSample >= 8 && wav.BitsPerSample <= 32;
  // WavFile's fields are open to any caller, so they are tested again; Frames() below divides by
  // the frame size, which zero channels or bits would make zero.
  if (wav.Channels < 1 || wav.Channels > WavLimits::MaxChannels || !knownDepth || maxChannels < 1)
    fail("WAV format of " + std::to_string(wav.Channels) + " channels of " +
         std::to_string(wav.BitsPerSample) + "-bit samples cannot be converted");
  if (!wav.SamplesPresent())
    fail("WAV samples run past the end of the file");

  const std::uint64_t frames = wav.Frames();
  CueSamples cue;
  // Six channels with a limit of two become one, not two.
  cue.Channels = wav.Channels <= maxChannels ? wav.Channels : 1;
  cue.SampleRate = wav.SampleRate;
  const std::uint64_t samples = frames * static_cast<std::uint64_t>(cue.Channels);
  if (samples > CueSampleLimits::MaxSamples)
    fail("sound holds " + std::to_string(samples) + " samples, more than " +
         std::to_string(CueSampleLimits::MaxSamples));
  cue.Samples.resize(static_cast<std::size_t>(samples));

  const std::size_t channels = static_cast<std::size_t>(wav.Channels);
  if (cue.Channels == wav.Channels) {
    SamplesAsFloat(wav, 0, cue.Samples.size(), cue.Samples.data());
    return cue;
  }
  std::array<float, WavLimits::MaxChannels> frame{};
  for (std::size_t at = 0; at < cue.Samples.size(); ++at) {
    // Frame 3 of a six-channel cue starts at sample 18.
    SamplesAsFloat(wav, at * channels, channels, frame.data());
    float sum = 0;
    for (std::size_t channel = 0; channel < channels; ++channel)
      sum += frame[channel];
    cue.Samples[at] = sum / static_cast<float>(wav.Channels);
  }
  return cue;
}

std::int16_t SampleAs16Bit(double value) {
  // Clamping precedes the cast, which is undefined for values outside 16 bits: 0.5 gives 16384,
  // while -1.5 gives -49152, held at -32768.
  const double scaled = std::round(value * 32768.0);
  return static_cast<std::int16_t>(std::clamp(scaled, -32768.0, 32767.0));
}

} // namespace kelmo::platform
