#include "backends/windows/playable_wav.h"

#include "platform/media/cue_samples.h"
#include "platform/media/little_endian.h"
#include "platform/media/pcm_wav_header.h"

#include <algorithm>
#include <cmath>

namespace kelmo::windows {

using namespace platform;

namespace {
// Full scale is 32768 steps each way, as 16-bit samples count it, so that
// 16-bit cues come through unchanged; +1.0 itself is one step too far.
std::int16_t ToSample(float value) {
  float scaled = std::round(value * 32768.0f);
  return static_cast<std::int16_t>(std::clamp(scaled, -32768.0f, 32767.0f));
}
} // namespace

std::vector<std::uint8_t> PlayableWav(const std::string &fileName, const WavFile &wav) {
  const CueSamples cue = CueAsFloat(fileName, wav, 2);
  const std::uint32_t channels = static_cast<std::uint32_t>(cue.Channels);
  const std::uint64_t dataBytes = std::uint64_t{cue.Samples.size()} * 2;

  std::vector<std::uint8_t> bytes;
  bytes.reserve(PcmWavHeaderBytes + static_cast<std::size_t>(dataBytes));
  AppendPcmWavHeader(bytes, channels, cue.SampleRate, static_cast<std::uint32_t>(dataBytes));
  for (float sample : cue.Samples)
    AppendLe16(bytes, static_cast<std::uint16_t>(ToSample(sample)));
  return bytes;
}

} // namespace kelmo::windows
