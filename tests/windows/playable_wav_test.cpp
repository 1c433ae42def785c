/*
 * Checks the copy of a cue that PlayableWav makes for playing: a plain 16-bit PCM file with a
 * fixed header. Cues are laid out in memory, parsed by ParseWav and converted; the result is then
 * read back field by field and sample by sample.
 */
#include "backends/windows/playable_wav.h"
#include "platform/media/little_endian.h"
#include "platform/media/pcm_wav_header.h"
#include "platform/media/wav_file.h"
#include "support/cue_bytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kelmo::testing {
namespace {

using platform::PcmWavHeaderBytes;
using platform::ReadLe16;
using platform::ReadLe32;
using windows::PlayableWav;

platform::WavFile Parse(const CueLayout &cue) {
  return platform::ParseWav("cue.wav", CueBytes(cue));
}

// Starts behind the header and stops before a lone last byte. The cast to int16_t brings back the
// sign: 0x8000 reads as -32768, not 32768.
std::vector<int> Samples16(const std::vector<std::uint8_t> &wav) {
  std::vector<int> samples;
  for (std::size_t at = PcmWavHeaderBytes; at + 1 < wav.size(); at += 2)
    samples.push_back(static_cast<std::int16_t>(ReadLe16(wav, at)));
  return samples;
}

struct ConversionCase {
  const char *Name;
  CueLayout Input;
  int Channels;              // in the playable copy
  std::vector<int> Expected; // its 16-bit samples
};

// Worked values: an 8-bit sample v becomes (v - 128) * 256, so 255 gives 32512. Six channels are
// averaged, 1800 / 6 = 300. Float 0.5 gives 0.5 * 32768 = 16384. In the last case the chunk claims
// 4000 bytes but holds 10; a stereo frame takes 4, so two frames stay and the fifth sample is
// dropped.
const std::vector<ConversionCase> &ConversionCases() {
  static const std::vector<ConversionCase> cases = {
      {"16-bit mono stays as it is",
       {1, 1, 16, Bytes16({0, 1000, -32768, 32767})},
       1,
       {0, 1000, -32768, 32767}},
      {"16-bit stereo stays stereo",
       {1, 2, 16, Bytes16({100, -100, 200, -200})},
       2,
       {100, -100, 200, -200}},
      {"8-bit samples are unsigned", {1, 1, 8, {0, 128, 255}}, 1, {-32768, 0, 32512}},
      {"six channels mix down to one", {1, 6, 16, Bytes16({600, 600, 600, 0, 0, 0})}, 1, {300}},
      {"float samples beyond full scale are cut",
       {3, 1, 32, BytesFloat({0.5f, 2.0f, -3.0f})},
       1,
       {16384, 32767, -32768}},
      {"a data chunk cut short keeps its whole frames",
       {1, 2, 16, Bytes16({1, 2, 3, 4, 5}), 4000},
       2,
       {1, 2, 3, 4}},
  };
  return cases;
}

TEST(PlayableWav, ConvertsEveryCueToPlain16BitPcm) {
  for (const ConversionCase &test : ConversionCases()) {
    SCOPED_TRACE(test.Name);
    std::vector<std::uint8_t> wav = PlayableWav("cue.wav", Parse(test.Input));
    // Without this the fixed offsets read below could lie past the end.
    ASSERT_GE(wav.size(), PcmWavHeaderBytes);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(std::string(wav.begin() + 36, wav.begin() + 40), "data");
    // Every size PlayableWav states is the size of what it holds.
    EXPECT_EQ(ReadLe32(wav, 4), wav.size() - 8);
    EXPECT_EQ(ReadLe32(wav, 40), wav.size() - PcmWavHeaderBytes);
    EXPECT_EQ(ReadLe32(wav, 16), 16u);
    EXPECT_EQ(ReadLe16(wav, 20), 1u); // PCM
    EXPECT_EQ(ReadLe16(wav, 22), static_cast<std::uint32_t>(test.Channels));
    EXPECT_EQ(ReadLe32(wav, 24), 8000u);
    // Bytes per second: the rate times the frame size, 8000 * 2 * 2 = 32000 for stereo.
    EXPECT_EQ(ReadLe32(wav, 28), 8000u * test.Channels * 2);
    EXPECT_EQ(ReadLe16(wav, 32), static_cast<std::uint32_t>(test.Channels) * 2);
    EXPECT_EQ(ReadLe16(wav, 34), 16u);
    EXPECT_EQ(Samples16(wav), test.Expected);
  }
}

// The largest cue the limits allow is at most twice its file in the copy.
TEST(PlayableWav, IsAtMostTwiceTheFile) {
  // 8-bit mono is a case that doubles: 48000 samples of one byte become 96000 bytes, plus the
  // header.
  CueLayout cue{1, 1, 8, std::vector<std::uint8_t>(48000, 128)};
  platform::WavFile wav = Parse(cue);
  std::size_t fileBytes = wav.Bytes.size();
  EXPECT_LE(PlayableWav("cue.wav", wav).size(), 2 * fileBytes + PcmWavHeaderBytes);
}

} // namespace
} // namespace kelmo::testing
