// A cue's samples as floats, as the browser and Windows hand them on: every
// depth and encoding, the channels kept or mixed down, and the bounds.
#include "platform/errors/platform_error.h"
#include "platform/media/cue_samples.h"
#include "support/cue_bytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace kelmo::testing {
namespace {

using platform::CueAsFloat;
using platform::CueSamples;

struct SampleCase {
  const char *Name;
  CueLayout Input;
  int MaxChannels;
  int Channels;                // in the converted cue
  std::vector<float> Expected; // its samples
};

// A function's static rather than a global array: GCC 12 at -O2 warns
// falsely of uninitialised vectors in an array of them.
const std::vector<SampleCase> &SampleCases() {
  static const std::vector<SampleCase> cases = {
      {"8 bits are unsigned", {1, 1, 8, {0x00, 0x80, 0xFF}}, 2, 1, {-1, 0, 127 / 128.f}},
      {"16 bits", {1, 1, 16, Bytes16({-32768, 16384, 0})}, 2, 1, {-1, 0.5f, 0}},
      {"24 bits",
       {1, 1, 24, {0x00, 0x00, 0xC0, 0xFF, 0xFF, 0x7F}},
       2,
       1,
       {-0.5f, 8388607 / 8388608.f}},
      {"32 bits", {1, 1, 32, {0x00, 0x00, 0x00, 0x40}}, 2, 1, {0.5f}},
      {"float, beyond full scale cut, not a number silenced",
       {3, 1, 32, BytesFloat({0.25f, 10.0f, -3.0f, NAN})},
       2,
       1,
       {0.25f, 1, -1, 0}},
      {"64-bit float",
       {3, 1, 64, {0, 0, 0, 0, 0, 0, 0xE0, 0xBF}}, // -0.5
       2,
       1,
       {-0.5f}},
      {"stereo stays stereo", {1, 2, 16, Bytes16({16384, -16384})}, 2, 2, {0.5f, -0.5f}},
      {"three channels mix down to one",
       {1, 3, 16, Bytes16({16384, 16384, -32768, 0, 0, 16384})},
       2,
       1,
       {0, 1 / 6.f}},
      {"eight channels kept where the player takes them",
       {1, 8, 8, {0x80, 0, 0x80, 0, 0x80, 0, 0x80, 0}},
       8,
       8,
       {0, -1, 0, -1, 0, -1, 0, -1}},
      {"a data chunk cut short keeps its whole frames",
       {1, 2, 16, Bytes16({16384, 0, -16384}), 4000},
       2,
       2,
       {0.5f, 0}},
  };
  return cases;
}

TEST(CueAsFloat, ConvertsEveryDepthAndLayout) {
  for (const SampleCase &test : SampleCases()) {
    SCOPED_TRACE(test.Name);
    CueSamples cue = CueAsFloat("cue.wav", platform::ParseWav("cue.wav", CueBytes(test.Input)),
                                test.MaxChannels);
    EXPECT_EQ(cue.Channels, test.Channels);
    EXPECT_EQ(cue.SampleRate, test.Input.Rate);
    ASSERT_EQ(cue.Samples.size(), test.Expected.size());
    for (std::size_t i = 0; i < cue.Samples.size(); ++i)
      EXPECT_FLOAT_EQ(cue.Samples[i], test.Expected[i]) << "sample " << i;
  }
}

// A cue that does not hold together is refused with its name, before the
// floats are allocated.
TEST(CueAsFloat, RefusesWhatItCannotBound) {
  platform::WavFile fine = platform::ParseWav("cue.wav", CueBytes({1, 1, 16, Bytes16({1, 2})}));

  platform::WavFile pastTheEnd = fine;
  pastTheEnd.DataBytes = pastTheEnd.Bytes.size();
  platform::WavFile noChannels = fine;
  noChannels.Channels = 0;
  platform::WavFile oddDepth = fine;
  oddDepth.BitsPerSample = 12;
  // One byte past the most samples a cue may hold: 8-bit samples filling a
  // file of 16 MB, the largest cue file the README allows, and one more.
  platform::WavFile tooMany = fine;
  tooMany.BitsPerSample = 8;
  tooMany.Bytes.assign((std::size_t{16} << 20) + 1, 0x80);
  tooMany.DataOffset = 0;
  tooMany.DataBytes = tooMany.Bytes.size();

  struct Case {
    const char *Name;
    const platform::WavFile &Wav;
    const char *Reason;
  };
  const Case cases[] = {
      {"samples past the end of the bytes", pastTheEnd, "past the end"},
      {"no channels", noChannels, "cannot be converted"},
      {"12-bit samples", oddDepth, "cannot be converted"},
      {"more samples than any cue within the limits", tooMany, "more than"},
  };
  for (const Case &test : cases) {
    SCOPED_TRACE(test.Name);
    try {
      CueAsFloat("cue.wav", test.Wav, 2);
      ADD_FAILURE() << "converted";
    } catch (const platform::PlatformError &error) {
      EXPECT_EQ(error.File, "cue.wav");
      EXPECT_NE(error.Reason.find(test.Reason), std::string::npos) << error.Reason;
    }
  }
}

} // namespace
} // namespace kelmo::testing
