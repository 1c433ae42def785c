// The limits the README promises for a player's own pictures and cues, each
// tried just inside (taken) and just outside (refused with its reason and
// the file's name). The numbers are written as the README states them, so a
// limit moved in the code by a small step either way fails here.
#include "platform/errors/platform_error.h"
#include "platform/media/bitmap.h"
#include "platform/media/cue_samples.h"
#include "platform/media/wav_file.h"
#include "support/bmp_layouts.h"
#include "support/media_files.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace kelmo::testing {
namespace {

constexpr std::uint64_t MB = 1024 * 1024;

// An uncompressed picture of the given size, its rows as the file stores
// them, then `fileBytes` in all (trailing bytes that no row uses).
std::string Picture(int width, int height, int bits, std::uint64_t fileBytes = 0) {
  BmpLayout layout{.Width = width, .Height = height, .Bits = bits};
  if (bits <= 8)
    layout.Palette.assign(std::size_t{1} << bits, 0x336699);
  const std::uint64_t rowBytes = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
  layout.Data.assign(rowBytes * static_cast<std::uint64_t>(height), 0x5A);
  std::vector<std::uint8_t> bytes = BuildBmp(layout);
  if (fileBytes > bytes.size())
    bytes.resize(fileBytes, 0);
  return std::string(bytes.begin(), bytes.end());
}

// A PCM cue, then `fileBytes` in all.
std::string Cue(std::uint32_t rate, int bits, int channels, std::uint32_t frames,
                std::uint64_t fileBytes = 0) {
  std::string bytes = WavBytes(rate, bits, channels, frames);
  if (fileBytes > bytes.size())
    bytes.resize(fileBytes, '\0');
  return bytes;
}

enum class Kind { Picture, Cue };

struct Edge {
  const char *Name;
  Kind What;
  std::function<std::string()> Bytes;
  const char *Refusal; // part of the reason; nullptr: the file is taken
};

// A picture is taken when it loads; a cue when it reads and converts to
// floats with all its channels, as the page and Windows play it.
void Load(Kind what, const std::string &fileName) {
  if (what == Kind::Picture) {
    platform::Bitmap picture;
    picture.LoadFromFile(fileName);
    return;
  }
  platform::WavFile wav = platform::ReadWavFile(fileName);
  platform::CueAsFloat(fileName, wav, 8);
}

TEST(FileLimits, EachLimitTakesTheFileJustInsideAndRefusesTheOneJustOutside) {
  const Edge edges[] = {
      // At most 4096 pixels a side, however small the picture is in bytes.
      {"4096 x 1", Kind::Picture, [] { return Picture(4096, 1, 24); }, nullptr},
      {"4097 x 1", Kind::Picture, [] { return Picture(4097, 1, 24); }, "on a side"},
      {"1 x 4096", Kind::Picture, [] { return Picture(1, 4096, 24); }, nullptr},
      {"1 x 4097", Kind::Picture, [] { return Picture(1, 4097, 24); }, "on a side"},
      // 2 MB once decoded, 4 bytes a pixel: 524,288 pixels.
      {"1024 x 512", Kind::Picture, [] { return Picture(1024, 512, 32); }, nullptr},
      {"1024 x 513", Kind::Picture, [] { return Picture(1024, 513, 32); }, "once decoded"},
      {"4096 x 128 at 1 bit", Kind::Picture, [] { return Picture(4096, 128, 1); }, nullptr},
      {"4096 x 129 at 1 bit", Kind::Picture, [] { return Picture(4096, 129, 1); }, "once decoded"},
      // 524,289 pixels fit no picture within the sides: two past is the least.
      {"130 x 4033 at 1 bit", Kind::Picture, [] { return Picture(130, 4033, 1); }, "once decoded"},
      {"737 x 586, the whole window", Kind::Picture, [] { return Picture(737, 586, 24); }, nullptr},
      // The file itself at most 3 MB.
      {"a file of 3 MB", Kind::Picture, [] { return Picture(64, 64, 24, 3 * MB); }, nullptr},
      {"a file of 3 MB and a byte", Kind::Picture, [] { return Picture(64, 64, 24, 3 * MB + 1); },
       "larger than"},
      // 1 to 8 channels.
      {"1 channel", Kind::Cue, [] { return Cue(22050, 16, 1, 100); }, nullptr},
      {"no channel", Kind::Cue, [] { return Cue(22050, 16, 0, 100); }, "number of channels"},
      {"8 channels", Kind::Cue, [] { return Cue(22050, 16, 8, 100); }, nullptr},
      {"9 channels", Kind::Cue, [] { return Cue(22050, 16, 9, 100); }, "number of channels"},
      // 1 kHz to 384 kHz.
      {"1 kHz", Kind::Cue, [] { return Cue(1000, 16, 1, 100); }, nullptr},
      {"999 Hz", Kind::Cue, [] { return Cue(999, 16, 1, 100); }, "sample rate"},
      {"384 kHz", Kind::Cue, [] { return Cue(384000, 16, 1, 100); }, nullptr},
      {"384,001 Hz", Kind::Cue, [] { return Cue(384001, 16, 1, 100); }, "sample rate"},
      // At most 30 s long, at the lowest and the highest rate.
      {"30 s at 1 kHz", Kind::Cue, [] { return Cue(1000, 8, 1, 30 * 1000); }, nullptr},
      {"30 s and a frame at 1 kHz", Kind::Cue, [] { return Cue(1000, 8, 1, 30 * 1000 + 1); },
       "longer than"},
      {"30 s at 384 kHz", Kind::Cue, [] { return Cue(384000, 8, 1, 30 * 384000); }, nullptr},
      {"30 s and a frame at 384 kHz", Kind::Cue, [] { return Cue(384000, 8, 1, 30 * 384000 + 1); },
       "longer than"},
      // The file at most 16 MB: 8 channels at 384 kHz last under 6 s of it.
      {"a file of 16 MB", Kind::Cue, [] { return Cue(384000, 8, 8, 2000000, 16 * MB); }, nullptr},
      {"a file of 16 MB and a byte", Kind::Cue,
       [] { return Cue(384000, 8, 8, 2000000, 16 * MB + 1); }, "larger than"},
  };
  TempDir dir;
  for (const Edge &edge : edges) {
    SCOPED_TRACE(edge.Name);
    const std::string file = dir.File(edge.What == Kind::Picture ? "kelmo03.bmp" : "cue.wav");
    WriteBytes(file, edge.Bytes());
    try {
      Load(edge.What, file);
      EXPECT_EQ(edge.Refusal, nullptr) << "taken";
    } catch (const platform::PlatformError &error) {
      ASSERT_NE(edge.Refusal, nullptr) << "refused: " << error.Reason;
      EXPECT_EQ(error.File, file);
      EXPECT_NE(error.Reason.find(edge.Refusal), std::string::npos) << error.Reason;
    }
  }
}

} // namespace
} // namespace kelmo::testing
