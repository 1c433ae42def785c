// Cues are converted to the sound device's format within a stated bound,
// whatever rate, depth and channels their files declare.
#include "backends/sdl/cue_conversion.h"
#include "platform/errors/platform_error.h"
#include "platform/media/wav_file.h"
#include "support/media_files.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace kelmo::testing {
namespace {

using platform::WavFile;

SDL_AudioSpec DeviceFormat() {
  SDL_AudioSpec device{};
  device.freq = 44100;
  device.format = AUDIO_S16SYS;
  device.channels = 2;
  return device;
}

WavFile Wav(std::uint32_t rate, int bits, int channels, std::uint32_t frames) {
  std::string bytes = WavBytes(rate, bits, channels, frames);
  return platform::ParseWav("cue.wav", std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

struct FormatCase {
  const char *Name;
  std::uint32_t Rate;
  int Bits;
  int Channels;
  std::uint32_t Frames;
};

const FormatCase FormatCases[] = {
    {"8-bit mono at 8 kHz", 8000, 8, 1, 8000},
    {"16-bit stereo at the device's own rate", 44100, 16, 2, 4410},
    {"24-bit, 3 channels, 96 kHz", 96000, 24, 3, 9600},
    {"32-bit, 5 channels, 22.05 kHz", 22050, 32, 5, 2205},
    {"16-bit, 6 channels, 48 kHz", 48000, 16, 6, 4800},
    {"8-bit, 7 channels, 11.025 kHz", 11025, 8, 7, 1102},
    {"16-bit, 8 channels, 384 kHz", 384000, 16, 8, 38400},
    {"the lowest rate", 1000, 16, 1, 500},
    {"the longest cue allowed, at the lowest rate", 1000, 8, 1, 30000},
    {"the longest cue allowed, at the highest rate", 384000, 8, 1, 30 * 384000},
};

TEST(CueConversion, EveryAllowedFormatConvertsToItsLengthWithinTheBound) {
  const SDL_AudioSpec device = DeviceFormat();
  const std::uint64_t bound = sdl::MaxConvertedCueBytes(device);
  // The README's promise: at most 5.3 MB, 30 s at 44.1 kHz, 16-bit stereo,
  // and a little.
  EXPECT_LE(static_cast<double>(bound), 5.3 * 1024 * 1024);
  for (const FormatCase &test : FormatCases) {
    SCOPED_TRACE(test.Name);
    WavFile wav = Wav(test.Rate, test.Bits, test.Channels, test.Frames);
    std::vector<std::uint8_t> converted = sdl::ConvertCue("cue.wav", wav, device);
    const double expected = 4.0 * test.Frames * 44100 / test.Rate;
    EXPECT_NEAR(static_cast<double>(converted.size()), expected, 4 * 4096.0 + expected * 0.01);
    EXPECT_LE(converted.size(), bound);
  }
}

// A cue whose converted size the checks above the converter never saw: the
// size is worked out in 64 bits and refused before anything is allocated.
TEST(CueConversion, SizePastTheBoundIsRefusedBeforeConverting) {
  struct Claim {
    const char *Name;
    std::uint32_t Rate;
    std::size_t DataBytes;
  };
  const Claim claims[] = {
      {"16 k frames at 1 Hz", 1, 16'000},                          // 44,100 times as long
      {"a terabyte of 8-bit samples", 8000, std::size_t{1} << 40}, // overflows 32 bits
      {"31 s at the device's rate", 44100, 44100 * 31},
  };
  for (const Claim &claim : claims) {
    SCOPED_TRACE(claim.Name);
    WavFile wav;
    wav.Channels = 1;
    wav.BitsPerSample = 8;
    wav.SampleRate = claim.Rate;
    wav.DataBytes = claim.DataBytes; // no samples behind them: they must not be read
    try {
      sdl::ConvertCue("arrow.wav", wav, DeviceFormat());
      ADD_FAILURE() << "converted";
    } catch (const platform::PlatformError &error) {
      EXPECT_EQ(error.File, "arrow.wav");
      EXPECT_NE(error.Reason.find("more than 5.3 MB"), std::string::npos) << error.Reason;
    }
  }
}

// A cue within the bound whose samples the bytes do not hold is refused
// rather than read past its end.
TEST(CueConversion, SamplesMissingFromTheBytesAreRefused) {
  WavFile wav;
  wav.Channels = 1;
  wav.BitsPerSample = 8;
  wav.SampleRate = 8000;
  wav.Bytes.assign(100, 0x80);
  wav.DataOffset = 44;
  wav.DataBytes = 57; // one byte more than the file holds after its header
  try {
    sdl::ConvertCue("arrow.wav", wav, DeviceFormat());
    ADD_FAILURE() << "converted";
  } catch (const platform::PlatformError &error) {
    EXPECT_EQ(error.File, "arrow.wav");
    EXPECT_NE(error.Reason.find("past the end"), std::string::npos) << error.Reason;
  }
}

} // namespace
} // namespace kelmo::testing
