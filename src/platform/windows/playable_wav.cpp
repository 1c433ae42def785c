/*
 * Builds a complete WAV file in memory with 16-bit PCM samples in one or two channels. The header
 * comes first, its sizes computed from the frame count, and the samples follow frame by frame,
 * each passing through ToSample. Numbers are written low byte first.
 */
#include "platform/windows/playable_wav.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kelmo::platform {

namespace {
void Put16(std::vector<std::uint8_t> &bytes, std::uint32_t value) {
  bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
  bytes.push_back(static_cast<std::uint8_t>(value >> 8 & 0xFF));
}

void Put32(std::vector<std::uint8_t> &bytes, std::uint32_t value) {
  Put16(bytes, value & 0xFFFF);
  Put16(bytes, value >> 16);
}

void PutTag(std::vector<std::uint8_t> &bytes, const char *tag) {
  for (int i = 0; i < 4; ++i)
    bytes.push_back(static_cast<std::uint8_t>(tag[i]));
}

// Full scale is 32768 steps each way, as 16-bit samples count it, so that
// 16-bit cues come through unchanged; +1.0 itself is one step too far.
std::int16_t ToSample(float value) {
  float scaled = std::round(value * 32768.0f);
  // 0.5 becomes 16384, while 1.0 gives 32768 and is held at 32767; the cast needs a value within
  // range.
  return static_cast<std::int16_t>(std::clamp(scaled, -32768.0f, 32767.0f));
}
} // namespace

std::vector<std::uint8_t> PlayableWav(const WavFile &wav) {
  // Mono and stereo keep their channels; more than two are mixed down to one.
  const int channels = wav.Channels <= 2 ? wav.Channels : 1;
  const std::uint64_t frames = wav.Frames();
  const std::uint64_t dataBytes = frames * static_cast<std::uint64_t>(channels) * 2;

  std::vector<std::uint8_t> bytes;
  bytes.reserve(PlayableWavHeaderBytes + static_cast<std::size_t>(dataBytes));
  PutTag(bytes, "RIFF");
  // The RIFF size leaves out the tag and the size field itself, 8 bytes.
  Put32(bytes, static_cast<std::uint32_t>(PlayableWavHeaderBytes - 8 + dataBytes));
  PutTag(bytes, "WAVE");
  PutTag(bytes, "fmt ");
  Put32(bytes, 16);
  Put16(bytes, 1); // PCM
  Put16(bytes, static_cast<std::uint32_t>(channels));
  Put32(bytes, wav.SampleRate);
  // Bytes per second: 44100 Hz in stereo gives 44100 * 2 * 2 = 176400.
  Put32(bytes, wav.SampleRate * static_cast<std::uint32_t>(channels) * 2);
  Put16(bytes, static_cast<std::uint32_t>(channels) * 2);
  Put16(bytes, 16);
  PutTag(bytes, "data");
  Put32(bytes, static_cast<std::uint32_t>(dataBytes));

  const std::vector<float> samples = SamplesAsFloat(wav);
  for (std::uint64_t frame = 0; frame < frames; ++frame) {
    const float *in = samples.data() + frame * static_cast<std::uint64_t>(wav.Channels);
    if (channels == wav.Channels) {
      for (int channel = 0; channel < channels; ++channel)
        Put16(bytes, static_cast<std::uint16_t>(ToSample(in[channel])));
    } else {
      // Averaging keeps the mix in range: channels of 1, 1, 0 and 0 give 0.5.
      float sum = 0;
      for (int channel = 0; channel < wav.Channels; ++channel)
        sum += in[channel];
      Put16(bytes, static_cast<std::uint16_t>(ToSample(sum / static_cast<float>(wav.Channels))));
    }
  }
  return bytes;
}

} // namespace kelmo::platform
