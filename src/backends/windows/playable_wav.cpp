/*
 * Builds the buffer in one pass: the cue is fetched as float samples, the header is written from
 * their count, and each sample is narrowed to 16 bits as it is appended.
 */
#include "backends/windows/playable_wav.h"

#include "platform/media/cue_samples.h"
#include "platform/media/little_endian.h"
#include "platform/media/pcm_wav_header.h"

namespace kelmo::windows {

using namespace platform;

std::vector<std::uint8_t> PlayableWav(const std::string &fileName, const WavFile &wav) {
  const CueSamples cue = CueAsFloat(fileName, wav, 2);
  const std::uint32_t channels = static_cast<std::uint32_t>(cue.Channels);
  // Two bytes for each stored sample: 1000 samples make 2000 bytes of data.
  const std::uint64_t dataBytes = std::uint64_t{cue.Samples.size()} * 2;

  std::vector<std::uint8_t> bytes;
  bytes.reserve(PcmWavHeaderBytes + static_cast<std::size_t>(dataBytes));
  AppendPcmWavHeader(bytes, channels, cue.SampleRate, static_cast<std::uint32_t>(dataBytes));
  for (float sample : cue.Samples)
    AppendLe16(bytes, static_cast<std::uint16_t>(SampleAs16Bit(sample)));
  return bytes;
}

} // namespace kelmo::windows
