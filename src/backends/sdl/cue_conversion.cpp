/*
 * Converts a whole cue to the sound device's sample format, channel count and rate, in memory. The
 * size is worked out and checked against a bound before anything is allocated; then small pieces
 * go through an SDL audio stream, which is emptied after each one. The bound is checked again on
 * the bytes that really come out. Every refusal is a PlatformError naming the cue's file.
 */
#include "backends/sdl/cue_conversion.h"

#include "platform/errors/platform_error.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

namespace kelmo::sdl {

using namespace platform;

namespace {
// Frames converted at a time: small enough that even a cue at the lowest
// rate, stretched to the device's, makes only a small piece.
constexpr std::size_t FramesAPiece = 1024;
// What the resampler may add beyond the exact length.
constexpr std::uint64_t ResamplerFrames = 4096;

struct StreamFree {
  void operator()(SDL_AudioStream *stream) const { SDL_FreeAudioStream(stream); }
};

std::uint64_t DeviceFrameBytes(const SDL_AudioSpec &device) {
  return static_cast<std::uint64_t>(SDL_AUDIO_BITSIZE(device.format) / 8) * device.channels;
}

std::string Megabytes(std::uint64_t bytes) {
  // Cuts to one decimal without rounding: 12345678 bytes read "12.3 MB".
  return std::to_string(bytes / 1000000) + "." + std::to_string(bytes / 100000 % 10) + " MB";
}
} // namespace

std::uint64_t MaxConvertedCueBytes(const SDL_AudioSpec &device) {
  // Widened to 64 bits before multiplying. For a stereo float device a frame is 8 bytes, so the
  // resampler's allowance adds 32768 bytes.
  std::uint64_t frames = WavLimits::MaxSeconds * static_cast<std::uint64_t>(device.freq);
  return (frames + ResamplerFrames) * DeviceFrameBytes(device);
}

std::vector<std::uint8_t> ConvertCue(const std::string &fileName, const WavFile &wav,
                                     const SDL_AudioSpec &device) {
  const std::uint64_t frames = wav.Frames();
  // Rounded up, so a started frame counts: 3 frames at 22050 Hz become 7 at 48000 Hz, not 6.
  const std::uint64_t convertedFrames =
      (frames * static_cast<std::uint64_t>(device.freq) + wav.SampleRate - 1) / wav.SampleRate;
  const std::uint64_t expected = convertedFrames * DeviceFrameBytes(device);
  const std::uint64_t bound = MaxConvertedCueBytes(device);
  auto tooLarge = [&](std::uint64_t bytes) {
    return PlatformError(fileName, "sound takes " + Megabytes(bytes) +
                                       " in the sound device's format, more than " +
                                       Megabytes(bound));
  };
  if (expected > bound)
    throw tooLarge(expected);
  // Must come before the loop, which reads samples up to the count from Frames().
  if (!wav.SamplesPresent())
    throw PlatformError(fileName, "WAV samples run past the end of the file");

  std::unique_ptr<SDL_AudioStream, StreamFree> stream(SDL_NewAudioStream(
      AUDIO_F32SYS, static_cast<Uint8>(wav.Channels), static_cast<int>(wav.SampleRate),
      device.format, device.channels, device.freq));
  if (!stream)
    throw PlatformError(fileName, std::string("cannot convert the sound: ") + SDL_GetError());

  std::vector<std::uint8_t> converted;
  // Already known to be within the bound; it spares regrowing while the pieces are appended.
  converted.reserve(static_cast<std::size_t>(expected));
  auto drain = [&] {
    int available = SDL_AudioStreamAvailable(stream.get());
    if (available <= 0)
      return;
    std::size_t had = converted.size();
    // Checked before the vector grows, so output beyond the estimate cannot take more than the
    // bound.
    if (had + static_cast<std::uint64_t>(available) > bound)
      throw tooLarge(had + static_cast<std::uint64_t>(available));
    converted.resize(had + static_cast<std::size_t>(available));
    int got = SDL_AudioStreamGet(stream.get(), converted.data() + had, available);
    // SDL may deliver fewer bytes than asked for, or -1 on failure, so the size is cut back to
    // what arrived.
    converted.resize(had + static_cast<std::size_t>(std::max(got, 0)));
  };

  const std::size_t channels = static_cast<std::size_t>(wav.Channels);
  std::vector<float> piece(FramesAPiece * channels);
  // The last piece may be short: 2500 frames go through as 1024, 1024 and 452.
  for (std::uint64_t frame = 0; frame < frames; frame += FramesAPiece) {
    std::size_t count =
        static_cast<std::size_t>(std::min<std::uint64_t>(FramesAPiece, frames - frame));
    // Offsets and counts here are in single samples, so frames are multiplied by the channels.
    SamplesAsFloat(wav, static_cast<std::size_t>(frame) * channels, count * channels, piece.data());
    if (SDL_AudioStreamPut(stream.get(), piece.data(),
                           static_cast<int>(count * channels * sizeof(float))) != 0)
      throw PlatformError(fileName, std::string("cannot convert the sound: ") + SDL_GetError());
    // Emptying the stream after each piece keeps SDL's own buffer small as well.
    drain();
  }
  // The resampler holds back some input until it is flushed; without this and the last drain the
  // cue's end could be missing.
  SDL_AudioStreamFlush(stream.get());
  drain();
  return converted;
}

} // namespace kelmo::sdl
