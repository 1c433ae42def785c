#include "backends/windows/playable_wav.h"

#include "platform/media/cue_samples.h"
#include "platform/media/little_endian.h"

#include <algorithm>
#include <cmath>

namespace kelmo::platform {

namespace {
void PutTag(std::vector<std::uint8_t> &bytes, const char *tag) {
  for (int i = 0; i < 4; ++i)
    bytes.push_back(static_cast<std::uint8_t>(tag[i]));
}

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
  bytes.reserve(PlayableWavHeaderBytes + static_cast<std::size_t>(dataBytes));
  PutTag(bytes, "RIFF");
  AppendLe32(bytes, static_cast<std::uint32_t>(PlayableWavHeaderBytes - 8 + dataBytes));
  PutTag(bytes, "WAVE");
  PutTag(bytes, "fmt ");
  AppendLe32(bytes, 16);
  AppendLe16(bytes, 1); // PCM
  AppendLe16(bytes, channels);
  AppendLe32(bytes, cue.SampleRate);
  AppendLe32(bytes, cue.SampleRate * channels * 2);
  AppendLe16(bytes, channels * 2);
  AppendLe16(bytes, 16);
  PutTag(bytes, "data");
  AppendLe32(bytes, static_cast<std::uint32_t>(dataBytes));
  for (float sample : cue.Samples)
    AppendLe16(bytes, static_cast<std::uint16_t>(ToSample(sample)));
  return bytes;
}

} // namespace kelmo::platform
