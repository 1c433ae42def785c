// Feeds arbitrary bytes to the two file loaders, as a player's picture or
// cue would reach them: the first byte picks the loader, the rest is the
// file. Every file must either load within the stated bounds or be refused
// with an error naming it; a crash, a hang, or an allocation past the bounds
// (run with -malloc_limit_mb) is a fault.
#include "platform/bitmap.h"
#include "platform/bmp_header.h"
#include "platform/platform_error.h"
#include "platform/sdl/bmp_decoder.h"
#include "platform/sdl/cue_conversion.h"
#include "platform/wav_file.h"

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

void LoadPicture(std::vector<std::uint8_t> bytes) {
  BmpFile file;
  file.Header = CheckBmpBytes("kelmo05.bmp", bytes, bytes.size(), Bitmap::MaxSide);
  if (file.Header.DecodedBytes() > BmpLimits::MaxDecodedBytes)
    Fail("a picture past the budget passed the header check");
  file.Bytes = std::move(bytes);
  const BmpHeader header = file.Header;
  Bitmap picture;
  DecodeBmp("kelmo05.bmp", std::move(file), picture);
  if (picture.GetWidth() != header.Width || picture.GetHeight() != header.Height)
    Fail("the decoded picture's size differs from its header");
  for (int y = 0; y < picture.GetHeight(); ++y)
    if ((picture.Row(y)[picture.GetWidth() - 1] >> 24) != 0xFF)
      Fail("a decoded pixel is not opaque");
}

void LoadCue(std::vector<std::uint8_t> bytes) {
  WavFile wav = ParseWav("arrow.wav", std::move(bytes));
  SDL_AudioSpec device{};
  device.freq = 44100;
  device.format = AUDIO_S16SYS;
  device.channels = 2;
  std::vector<std::uint8_t> converted = ConvertCue("arrow.wav", wav, device);
  if (converted.size() > MaxConvertedCueBytes(device))
    Fail("a converted cue passed its bound");
  if (converted.size() % 4 != 0)
    Fail("a converted cue holds a part of a frame");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  if (size == 0)
    return 0;
  std::vector<std::uint8_t> file(data + 1, data + size);
  try {
    if (data[0] % 2 == 0)
      LoadPicture(std::move(file));
    else
      LoadCue(std::move(file));
  } catch (const PlatformError &error) {
    if (error.File.empty() || error.Reason.empty())
      Fail("an error that names no file or no reason");
  }
  return 0;
}
