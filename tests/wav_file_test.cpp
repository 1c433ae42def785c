#include "platform/errors/platform_error.h"
#include "platform/media/little_endian.h"
#include "platform/media/wav_file.h"
#include "support/cue_bytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace kelmo::platform;

namespace {

void PutId(std::vector<std::uint8_t> &bytes, const char *id) {
  for (int i = 0; i < 4; ++i)
    bytes.push_back(static_cast<std::uint8_t>(id[i]));
}

// A WAV file as its writer declares it; DataBytes is what the data chunk
// claims, Present how many sample bytes follow it.
struct WavLayout {
  std::uint16_t Tag = 1;
  std::uint32_t Channels = 1;
  std::uint32_t Rate = 22050;
  std::uint32_t Bits = 16;
  std::uint32_t DataBytes = 200;
  std::uint32_t Present = 200;
  bool ListChunkFirst = false;
};

std::vector<std::uint8_t> MakeWav(const WavLayout &layout) {
  std::vector<std::uint8_t> samples;
  for (std::uint32_t i = 0; i < layout.Present; ++i)
    samples.push_back(static_cast<std::uint8_t>(i * 7));
  return kelmo::testing::CueBytes({layout.Tag, layout.Channels, layout.Bits, samples,
                                   layout.DataBytes, layout.Rate, layout.ListChunkFirst});
}

struct RefusedCase {
  const char *Name;
  WavLayout Layout;
  const char *Reason; // part of the error's text
};

class RefusedWav : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedWav, IsRefusedWithAReasonNamingTheFile) {
  const RefusedCase &c = GetParam();
  try {
    ParseWav("cue.wav", MakeWav(c.Layout));
    FAIL() << "accepted";
  } catch (const PlatformError &error) {
    EXPECT_EQ(error.File, "cue.wav");
    EXPECT_NE(error.Reason.find(c.Reason), std::string::npos) << error.Reason;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cues, RefusedWav,
    ::testing::Values(
        // 8,044 bytes at 1 Hz would be over an hour of sound.
        RefusedCase{"rate_1_hz", {.Rate = 1, .DataBytes = 8000, .Present = 8000}, "sample rate"},
        RefusedCase{"rate_2_to_32", {.Rate = 0xFFFFFFFF}, "sample rate"},
        RefusedCase{"channels_255",
                    {.Channels = 255, .Bits = 8, .DataBytes = 255, .Present = 255},
                    "channels"},
        RefusedCase{"no_channels", {.Channels = 0}, "channels"},
        RefusedCase{"depth_12", {.Bits = 12}, "sample size"},
        RefusedCase{"adpcm", {.Tag = 2}, "encoding"},
        RefusedCase{"float_16", {.Tag = 3, .Bits = 16}, "sample size"},
        RefusedCase{"no_samples", {.DataBytes = 0, .Present = 0}, "no samples"},
        // 31 s of 8 kHz 8-bit mono: small, but past the longest cue allowed.
        RefusedCase{"too_long",
                    {.Rate = 8000, .Bits = 8, .DataBytes = 8000 * 31, .Present = 8000 * 31},
                    "longer than"}),
    [](const auto &info) { return info.param.Name; });

TEST(WavFile, NotRiffOrWithoutFormatIsRefused) {
  std::vector<std::uint8_t> text(std::begin("just some text here"),
                                 std::end("just some text here"));
  EXPECT_THROW(ParseWav("a.wav", text), PlatformError);
  std::vector<std::uint8_t> bare;
  PutId(bare, "RIFF");
  AppendLe32(bare, 4);
  PutId(bare, "WAVE");
  PutId(bare, "data");
  AppendLe32(bare, 4);
  AppendLe32(bare, 0);
  EXPECT_THROW(ParseWav("a.wav", bare), PlatformError);
}

TEST(WavFile, ReadsFormatAndSamplesPastOtherChunks) {
  WavFile wav =
      ParseWav("cue.wav", MakeWav({.Channels = 2, .Rate = 44100, .ListChunkFirst = true}));
  EXPECT_EQ(wav.Channels, 2);
  EXPECT_EQ(wav.SampleRate, 44100u);
  EXPECT_EQ(wav.BitsPerSample, 16);
  EXPECT_EQ(wav.DataBytes, 200u);
  EXPECT_EQ(wav.Frames(), 50u);
  EXPECT_EQ(wav.Samples()[1], 7);
}

TEST(WavFile, CutShortKeepsTheWholeFramesPresent) {
  // The data chunk claims 1000 bytes; 101 follow, which is 25 stereo frames.
  WavFile wav = ParseWav("cue.wav", MakeWav({.Channels = 2, .DataBytes = 1000, .Present = 101}));
  EXPECT_EQ(wav.DataBytes, 100u);
}

} // namespace
