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

// Takes exactly four characters; the string's closing zero is not written.
void PutId(std::vector<std::uint8_t> &bytes, const char *id) {
  for (int i = 0; i < 4; ++i)
    bytes.push_back(static_cast<std::uint8_t>(id[i]));
}

// A WAV file as its writer declares it; DataBytes is what the data chunk
// claims, Present how many sample bytes follow it.
struct WavLayout {
  // The defaults describe a good file of 100 frames, 16-bit mono, so a test names just the fields
  // it changes. Designated initialisers must keep the order of these fields.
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
  // Bytes run 0, 7, 14 and so on, and wrap at 256: byte 37 is 259 - 256 = 3. A reader that starts
  // at the wrong offset therefore shows up.
  for (std::uint32_t i = 0; i < layout.Present; ++i)
    samples.push_back(static_cast<std::uint8_t>(i * 7));
  // Filled by position: the claimed data size goes in separately from the samples, which lets the
  // two disagree.
  return kelmo::testing::CueBytes({layout.Tag, layout.Channels, layout.Bits, samples,
                                   layout.DataBytes, layout.Rate, layout.ListChunkFirst});
}

struct RefusedCase {
  const char *Name;
  WavLayout Layout;
  // Matched as a substring, so the rest of the message may change freely.
  const char *Reason; // part of the error's text
};

class RefusedWav : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedWav, IsRefusedWithAReasonNamingTheFile) {
  const RefusedCase &c = GetParam();
  try {
    ParseWav("cue.wav", MakeWav(c.Layout));
    // Reached only if ParseWav did not throw; an exception of another type also fails the test.
    FAIL() << "accepted";
  } catch (const PlatformError &error) {
    EXPECT_EQ(error.File, "cue.wav");
    EXPECT_NE(error.Reason.find(c.Reason), std::string::npos) << error.Reason;
  }
}

// The names become part of the test names, so they must differ and use only letters, digits and
// underscores. The case with 255 channels holds one whole frame of 255 bytes, so that it is not
// short of data.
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

using Bytes = std::vector<std::uint8_t>;

// A chunk: its four-letter name, its size and its body, padded to an even size.
Bytes Chunk(const char *id, const Bytes &body) {
  Bytes bytes;
  PutId(bytes, id);
  AppendLe32(bytes, static_cast<std::uint32_t>(body.size()));
  bytes.insert(bytes.end(), body.begin(), body.end());
  if (body.size() % 2 != 0)
    bytes.push_back(0);
  return bytes;
}

// A RIFF file of the given form ("WAVE" for a sound) holding the chunks.
Bytes Riff(const char *form, std::initializer_list<Bytes> chunks) {
  Bytes bytes;
  PutId(bytes, "RIFF");
  AppendLe32(bytes, 0xFFFFFFFF);
  PutId(bytes, form);
  for (const Bytes &chunk : chunks)
    bytes.insert(bytes.end(), chunk.begin(), chunk.end());
  return bytes;
}

// The body of a format chunk for 16-bit mono PCM at 22050 Hz, cut or padded
// to `size` bytes; an extensible one names PCM as its sub-format.
Bytes Format(std::size_t size, std::uint16_t tag = 1) {
  Bytes body;
  AppendLe16(body, tag);
  AppendLe16(body, 1);
  AppendLe32(body, 22050);
  AppendLe32(body, 44100);
  AppendLe16(body, 2);
  AppendLe16(body, 16);
  AppendLe16(body, 22);  // the extension's size
  AppendLe16(body, 16);  // valid bits
  AppendLe32(body, 0);   // channel mask
  AppendLe16(body, 1);   // the sub-format: PCM
  body.resize(40, 0x71); // the rest of its GUID
  body.resize(size);
  return body;
}

// The bytes without their last `count`.
Bytes CutShort(Bytes bytes, std::size_t count) {
  bytes.resize(bytes.size() - count);
  return bytes;
}

const Bytes Samples = {1, 2, 3, 4};

// Files whose layout is wrong, each refused with the error that says how.
TEST(WavFile, RefusesEachBrokenLayoutSayingWhatIsWrong) {
  struct Case {
    const char *Name;
    Bytes File;
    const char *Reason;
  };
  const Case cases[] = {
      {"text", Bytes(std::begin("just some text here"), std::end("just some text here")),
       "not a WAV sound"},
      {"under 12 bytes", CutShort(Riff("WAVE", {}), 1), "not a WAV sound"},
      {"RIFF that is no WAVE", Riff("AVI ", {Chunk("fmt ", Format(16)), Chunk("data", Samples)}),
       "not a WAV sound"},
      {"format chunk of 15 bytes",
       Riff("WAVE", {Chunk("fmt ", Format(15)), Chunk("data", Samples)}),
       "WAV format chunk too short"},
      {"extensible format of 39 bytes",
       Riff("WAVE", {Chunk("fmt ", Format(39, 0xFFFE)), Chunk("data", Samples)}),
       "WAV extensible format chunk too short"},
      {"format chunk past the end", CutShort(Riff("WAVE", {Chunk("fmt ", Format(16))}), 2),
       "format chunk runs past the end"},
      {"no data chunk", Riff("WAVE", {Chunk("fmt ", Format(16)), Chunk("LIST", {'a', 'b', 'c'})}),
       "WAV file has no samples"},
      {"no format chunk", Riff("WAVE", {Chunk("LIST", {'a', 'b', 'c'})}),
       "WAV file has no format chunk"},
      {"samples before their format",
       Riff("WAVE", {Chunk("data", Samples), Chunk("fmt ", Format(16))}),
       "WAV samples come before their format"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    try {
      ParseWav("a.wav", c.File);
      ADD_FAILURE() << "accepted";
    } catch (const PlatformError &error) {
      EXPECT_EQ(error.File, "a.wav");
      EXPECT_NE(error.Reason.find(c.Reason), std::string::npos) << error.Reason;
    }
  }
  // The same layouts with what they lack are taken: each row fails for its one fault.
  EXPECT_EQ(ParseWav("a.wav", Riff("WAVE", {Chunk("fmt ", Format(16)), Chunk("data", Samples)}))
                .DataBytes,
            4u);
  EXPECT_EQ(
      ParseWav("a.wav", Riff("WAVE", {Chunk("fmt ", Format(40, 0xFFFE)), Chunk("data", Samples)}))
          .DataBytes,
      4u);
}

TEST(WavFile, ReadsFormatAndSamplesPastOtherChunks) {
  WavFile wav =
      ParseWav("cue.wav", MakeWav({.Channels = 2, .Rate = 44100, .ListChunkFirst = true}));
  EXPECT_EQ(wav.Channels, 2);
  EXPECT_EQ(wav.SampleRate, 44100u);
  EXPECT_EQ(wav.BitsPerSample, 16);
  EXPECT_EQ(wav.DataBytes, 200u);
  // Two channels of two bytes make a frame of 4 bytes, and 200 / 4 = 50.
  EXPECT_EQ(wav.Frames(), 50u);
  // The second byte MakeWav writes is 1 * 7, so the samples start at the data chunk and not in the
  // chunk before it.
  EXPECT_EQ(wav.Samples()[1], 7);
}

TEST(WavFile, CutShortKeepsTheWholeFramesPresent) {
  // The data chunk claims 1000 bytes; 101 follow, which is 25 stereo frames.
  WavFile wav = ParseWav("cue.wav", MakeWav({.Channels = 2, .DataBytes = 1000, .Present = 101}));
  // A frame is 4 bytes, so byte 101 begins a frame that never ends and is dropped; the claimed
  // 1000 gives way to what is there.
  EXPECT_EQ(wav.DataBytes, 100u);
}

} // namespace
