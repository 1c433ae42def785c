/*
 * Appends the 44 header bytes field by field, in file order, after whatever the vector already
 * holds, so the caller adds the samples next.
 */
#include "platform/media/pcm_wav_header.h"

#include "platform/media/little_endian.h"

namespace kelmo::platform {

namespace {
void AppendTag(std::vector<std::uint8_t> &bytes, const char *tag) {
  for (int i = 0; i < 4; ++i)
    bytes.push_back(static_cast<std::uint8_t>(tag[i]));
}
} // namespace

void AppendPcmWavHeader(std::vector<std::uint8_t> &bytes, std::uint32_t channels,
                        std::uint32_t sampleRate, std::uint32_t dataBytes) {
  constexpr std::uint32_t BytesPerSample = 2;
  AppendTag(bytes, "RIFF");
  // The RIFF size leaves out its own tag and itself, 8 bytes in all: 1000 bytes of samples give 36
  // + 1000 = 1036.
  AppendLe32(bytes, static_cast<std::uint32_t>(PcmWavHeaderBytes - 8) + dataBytes);
  AppendTag(bytes, "WAVE");
  AppendTag(bytes, "fmt ");
  AppendLe32(bytes, 16); // the chunk's size
  AppendLe16(bytes, 1);  // PCM
  AppendLe16(bytes, channels);
  AppendLe32(bytes, sampleRate);
  AppendLe32(bytes, sampleRate * channels * BytesPerSample);
  AppendLe16(bytes, channels * BytesPerSample);
  AppendLe16(bytes, BytesPerSample * 8);
  AppendTag(bytes, "data");
  AppendLe32(bytes, dataBytes);
}

} // namespace kelmo::platform
