#include "platform/wav_file.h"
#include "platform/windows/playable_wav.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace kelmo::testing {
namespace {

using platform::PlayableWav;
using platform::PlayableWavHeaderBytes;

void Put16(std::vector<std::uint8_t> &bytes, std::uint32_t value) {
  bytes.push_back(value & 0xFF);
  bytes.push_back(value >> 8 & 0xFF);
}
void Put32(std::vector<std::uint8_t> &bytes, std::uint32_t value) {
  Put16(bytes, value & 0xFFFF);
  Put16(bytes, value >> 16);
}
void PutId(std::vector<std::uint8_t> &bytes, const char *id) {
  bytes.insert(bytes.end(), id, id + 4);
}
std::uint32_t Read16(const std::vector<std::uint8_t> &bytes, std::size_t at) {
  return bytes[at] | bytes[at + 1] << 8;
}
std::uint32_t Read32(const std::vector<std::uint8_t> &bytes, std::size_t at) {
  return Read16(bytes, at) | Read16(bytes, at + 2) << 16;
}

// A cue as its writer made it: a format, the size its data chunk claims, and
// the sample bytes that really follow.
struct Cue {
  Cue(std::uint16_t tag, std::uint32_t channels, std::uint32_t bits,
      std::vector<std::uint8_t> samples, std::uint32_t claimedBytes = 0)
      : Tag(tag), Channels(channels), Bits(bits), Samples(std::move(samples)),
        ClaimedBytes(claimedBytes) {}
  std::uint16_t Tag;
  std::uint32_t Channels;
  std::uint32_t Bits;
  std::vector<std::uint8_t> Samples;
  std::uint32_t ClaimedBytes; // 0: as many as there are
};

platform::WavFile Parse(const Cue &cue) {
  std::vector<std::uint8_t> bytes;
  PutId(bytes, "RIFF");
  Put32(bytes, 0xFFFFFFFF); // a lie PlayableWav must not pass on
  PutId(bytes, "WAVE");
  PutId(bytes, "fmt ");
  Put32(bytes, 16);
  Put16(bytes, cue.Tag);
  Put16(bytes, cue.Channels);
  Put32(bytes, 8000);
  Put32(bytes, 8000 * cue.Channels * cue.Bits / 8);
  Put16(bytes, cue.Channels * cue.Bits / 8);
  Put16(bytes, cue.Bits);
  PutId(bytes, "data");
  Put32(bytes,
        cue.ClaimedBytes ? cue.ClaimedBytes : static_cast<std::uint32_t>(cue.Samples.size()));
  bytes.insert(bytes.end(), cue.Samples.begin(), cue.Samples.end());
  return platform::ParseWav("cue.wav", bytes);
}

std::vector<std::uint8_t> Bytes16(std::initializer_list<int> samples) {
  std::vector<std::uint8_t> bytes;
  for (int sample : samples)
    Put16(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(sample)));
  return bytes;
}

std::vector<std::uint8_t> BytesFloat(std::initializer_list<float> samples) {
  std::vector<std::uint8_t> bytes;
  for (float sample : samples) {
    std::uint32_t raw;
    std::memcpy(&raw, &sample, sizeof raw);
    Put32(bytes, raw);
  }
  return bytes;
}

std::vector<int> Samples16(const std::vector<std::uint8_t> &wav) {
  std::vector<int> samples;
  for (std::size_t at = PlayableWavHeaderBytes; at + 1 < wav.size(); at += 2)
    samples.push_back(static_cast<std::int16_t>(Read16(wav, at)));
  return samples;
}

struct ConversionCase {
  const char *Name;
  Cue Input;
  int Channels;              // in the playable copy
  std::vector<int> Expected; // its 16-bit samples
};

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
    std::vector<std::uint8_t> wav = PlayableWav(Parse(test.Input));
    ASSERT_GE(wav.size(), PlayableWavHeaderBytes);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(std::string(wav.begin() + 36, wav.begin() + 40), "data");
    // Every size PlayableWav states is the size of what it holds.
    EXPECT_EQ(Read32(wav, 4), wav.size() - 8);
    EXPECT_EQ(Read32(wav, 40), wav.size() - PlayableWavHeaderBytes);
    EXPECT_EQ(Read32(wav, 16), 16u);
    EXPECT_EQ(Read16(wav, 20), 1u); // PCM
    EXPECT_EQ(Read16(wav, 22), static_cast<std::uint32_t>(test.Channels));
    EXPECT_EQ(Read32(wav, 24), 8000u);
    EXPECT_EQ(Read32(wav, 28), 8000u * test.Channels * 2);
    EXPECT_EQ(Read16(wav, 32), static_cast<std::uint32_t>(test.Channels) * 2);
    EXPECT_EQ(Read16(wav, 34), 16u);
    EXPECT_EQ(Samples16(wav), test.Expected);
  }
}

// The largest cue the limits allow is at most twice its file in the copy.
TEST(PlayableWav, IsAtMostTwiceTheFile) {
  Cue cue{1, 1, 8, std::vector<std::uint8_t>(48000, 128)};
  platform::WavFile wav = Parse(cue);
  std::size_t fileBytes = wav.Bytes.size();
  EXPECT_LE(PlayableWav(wav).size(), 2 * fileBytes + PlayableWavHeaderBytes);
}

} // namespace
} // namespace kelmo::testing
