/*
 * Lays out a WAV file byte by byte in memory: RIFF header, optional LIST chunk, format chunk, then
 * data chunk. The format's derived fields are computed from the layout, while the data size may be
 * made to disagree with the samples that follow. Bytes16 and BytesFloat prepare such samples.
 */
#include "support/cue_bytes.h"

#include "platform/media/little_endian.h"

#include <cstring>

namespace kelmo::testing {

using platform::AppendLe16;
using platform::AppendLe32;

namespace {
void PutId(std::vector<std::uint8_t> &bytes, const char *id) {
  for (int i = 0; i < 4; ++i)
    bytes.push_back(static_cast<std::uint8_t>(id[i]));
}
} // namespace

std::vector<std::uint8_t> CueBytes(const CueLayout &cue) {
  std::vector<std::uint8_t> bytes;
  PutId(bytes, "RIFF");
  AppendLe32(bytes, 0xFFFFFFFF);
  PutId(bytes, "WAVE");
  if (cue.ListChunkFirst) {
    PutId(bytes, "LIST");
    AppendLe32(bytes, 3); // odd: padded to 4
    bytes.insert(bytes.end(), {'a', 'b', 'c', 0});
  }
  PutId(bytes, "fmt ");
  AppendLe32(bytes, 16);
  AppendLe16(bytes, cue.Tag);
  AppendLe16(bytes, cue.Channels);
  AppendLe32(bytes, cue.Rate);
  // Bytes a second: 8000 frames of 2 channels at 16 bits give 32000.
  AppendLe32(bytes, cue.Rate * cue.Channels * cue.Bits / 8);
  AppendLe16(bytes, cue.Channels * cue.Bits / 8);
  AppendLe16(bytes, cue.Bits);
  PutId(bytes, "data");
  AppendLe32(bytes,
             cue.ClaimedBytes ? cue.ClaimedBytes : static_cast<std::uint32_t>(cue.Samples.size()));
  bytes.insert(bytes.end(), cue.Samples.begin(), cue.Samples.end());
  return bytes;
}

std::vector<std::uint8_t> Bytes16(std::initializer_list<int> samples) {
  std::vector<std::uint8_t> bytes;
  // Two's complement: -2 is stored as FE FF.
  for (int sample : samples)
    AppendLe16(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(sample)));
  return bytes;
}

std::vector<std::uint8_t> BytesFloat(std::initializer_list<float> samples) {
  std::vector<std::uint8_t> bytes;
  for (float sample : samples) {
    std::uint32_t raw;
    // Copies the float's bit pattern, not its value: 1.0f becomes 00 00 80 3F.
    std::memcpy(&raw, &sample, sizeof raw);
    AppendLe32(bytes, raw);
  }
  return bytes;
}

} // namespace kelmo::testing
