// Feeds arbitrary bytes to the shared file readers, as a player's picture or
// cue would reach them on every backend: the first byte picks the reader, the
// rest is the file. Every file must either load within the stated bounds or
// be refused with an error naming it; a crash, a hang, or an allocation past
// the bounds (run with -malloc_limit_mb) is a fault.
#include "platform/errors/platform_error.h"
#include "platform/media/bitmap.h"
#include "platform/media/bmp_decoder.h"
#include "platform/media/bmp_header.h"
#include "platform/media/cue_samples.h"
#include "platform/media/wav_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using namespace kelmo::platform;

void Fail(const char *what) {
  std::fprintf(stderr, "broken promise: %s\n", what);
  std::abort();
}

void LoadPicture(const std::vector<std::uint8_t> &bytes) {
  const BmpHeader header = CheckBmpBytes("kelmo05.bmp", bytes, bytes.size(), Bitmap::MaxSide);
  if (header.DecodedBytes() > BmpLimits::MaxDecodedBytes)
    Fail("a picture past the budget passed the header check");
  const DecodedPicture picture = DecodeBmp("kelmo05.bmp", header, bytes);
  if (picture.Width != header.Width || picture.Height != header.Height ||
      picture.Pixels.size() != static_cast<std::size_t>(header.Width) * header.Height)
    Fail("the decoded picture's size differs from its header");
  for (std::uint32_t pixel : picture.Pixels)
    if ((pixel >> 24) != 0xFF)
      Fail("a decoded pixel is not opaque");
}

// As the browser (every channel kept) and Windows (at most two) convert it.
void LoadCue(std::vector<std::uint8_t> bytes) {
  const WavFile wav = ParseWav("arrow.wav", std::move(bytes));
  for (int maxChannels : {WavLimits::MaxChannels, 2}) {
    const CueSamples cue = CueAsFloat("arrow.wav", wav, maxChannels);
    if (cue.Channels < 1 || cue.Channels > maxChannels)
      Fail("a converted cue has more channels than asked for");
    if (cue.Samples.size() > CueSampleLimits::MaxSamples ||
        cue.Samples.size() != cue.Frames() * static_cast<std::uint64_t>(cue.Channels))
      Fail("a converted cue passed its bound or holds a part of a frame");
    if (cue.Frames() != wav.Frames())
      Fail("a converted cue lost or gained frames");
    for (float sample : cue.Samples)
      if (!(sample >= -1.0f && sample <= 1.0f))
        Fail("a converted sample lies outside -1 to 1");
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  if (size == 0)
    return 0;
  std::vector<std::uint8_t> file(data + 1, data + size);
  try {
    if (data[0] % 2 == 0)
      LoadPicture(file);
    else
      LoadCue(std::move(file));
  } catch (const PlatformError &error) {
    if (error.File.empty() || error.Reason.empty())
      Fail("an error that names no file or no reason");
  }
  return 0;
}
