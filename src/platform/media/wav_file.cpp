/*
 * Checks WAV bytes and decodes their samples to floats. ParseWav walks the chunks, has ReadFormat
 * fill in the description, and at the first "data" chunk records where the samples lie and moves
 * the bytes into the result. SamplesAsFloat later decodes from those bytes, relying on the depths
 * admitted here.
 */
#include "platform/media/wav_file.h"

#include "platform/errors/platform_error.h"
#include "platform/media/little_endian.h"
#include "platform/services/file_access.h"

#include <cstring>

namespace kelmo::platform {

namespace {
constexpr std::uint16_t FormatPcm = 1, FormatFloat = 3, FormatExtensible = 0xFFFE;

// Each depth allowed is a whole number of bytes, so FrameBytes() is exact and, with at least one
// channel, never zero.
bool KnownDepth(WavFile::Encoding encoding, int bits) {
  if (encoding == WavFile::Encoding::Float)
    return bits == 32 || bits == 64;
  return bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// Reads the "fmt " chunk's body into the sound's description.
void ReadFormat(const std::vector<std::uint8_t> &bytes, std::size_t at, std::uint64_t size,
                WavFile &wav, const std::string &fileName) {
  auto fail = [&](const std::string &reason) { throw PlatformError(fileName, reason); };
  if (size < 16)
    fail("WAV format chunk too short");
  std::uint16_t tag = static_cast<std::uint16_t>(ReadLe16(bytes, at));
  if (tag == FormatExtensible) {
    // An extensible body is 40 bytes long, and its real encoding sits at offset 24, beyond the 16
    // bytes checked so far.
    if (size < 40)
      fail("WAV extensible format chunk too short");
    tag = static_cast<std::uint16_t>(ReadLe16(bytes, at + 24)); // the sub-format's first field
  }
  if (tag != FormatPcm && tag != FormatFloat)
    fail("unsupported WAV encoding " + std::to_string(tag) + " (only PCM and float samples)");
  wav.SampleEncoding = tag == FormatFloat ? WavFile::Encoding::Float : WavFile::Encoding::Pcm;
  wav.Channels = static_cast<int>(ReadLe16(bytes, at + 2));
  wav.SampleRate = ReadLe32(bytes, at + 4);
  // Bytes 8 to 13, the byte rate and block alignment, are skipped: FrameBytes() works the frame
  // size out from channels and depth.
  wav.BitsPerSample = static_cast<int>(ReadLe16(bytes, at + 14));

  if (wav.Channels < 1 || wav.Channels > WavLimits::MaxChannels)
    fail("unsupported number of channels " + std::to_string(wav.Channels));
  if (wav.SampleRate < WavLimits::MinSampleRate || wav.SampleRate > WavLimits::MaxSampleRate)
    fail("unsupported sample rate of " + std::to_string(wav.SampleRate) + " Hz");
  if (!KnownDepth(wav.SampleEncoding, wav.BitsPerSample))
    fail("unsupported sample size of " + std::to_string(wav.BitsPerSample) + " bits");
}
} // namespace

WavFile ParseWav(const std::string &fileName, std::vector<std::uint8_t> bytes) {
  auto fail = [&](const std::string &reason) { throw PlatformError(fileName, reason); };
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    fail("not a WAV sound");

  WavFile wav;
  bool haveFormat = false;
  const std::uint64_t end = bytes.size();
  std::uint64_t at = 12;
  // Offsets are 64-bit, so adding a chunk size of up to 4 GB cannot wrap; a size reaching past the
  // end just stops the loop.
  while (at + 8 <= end) {
    const std::uint8_t *id = bytes.data() + at;
    std::uint64_t size = ReadLe32(bytes, static_cast<std::size_t>(at + 4));
    std::uint64_t body = at + 8;
    if (std::memcmp(id, "fmt ", 4) == 0) {
      if (body + size > end)
        fail("WAV format chunk runs past the end of the file");
      ReadFormat(bytes, static_cast<std::size_t>(body), size, wav, fileName);
      haveFormat = true;
    } else if (std::memcmp(id, "data", 4) == 0) {
      // The frame size divides the data length below, so the format has to be known by now.
      if (!haveFormat)
        fail("WAV samples come before their format");
      // A cue cut short still plays what it holds, as far as whole frames go.
      std::uint64_t present = body + size > end ? end - body : size;
      // With 4-byte frames, a chunk that claims 1000 bytes but has 403 left keeps 400, or 100
      // frames.
      present -= present % static_cast<std::uint64_t>(wav.FrameBytes());
      std::uint64_t frames = present / static_cast<std::uint64_t>(wav.FrameBytes());
      // At 48000 Hz, 1440000 frames pass and one more is refused.
      if (frames > WavLimits::MaxSeconds * wav.SampleRate)
        fail("sound lasts " + std::to_string(frames / wav.SampleRate) + " s, longer than " +
             std::to_string(WavLimits::MaxSeconds) + " s");
      // Tested after the trimming, so a lone partial frame counts as no samples.
      if (present == 0)
        fail("WAV sound holds no samples");
      // An offset rather than a pointer, so it stays valid wherever the bytes are moved or copied.
      wav.DataOffset = static_cast<std::size_t>(body);
      wav.DataBytes = static_cast<std::size_t>(present);
      wav.Bytes = std::move(bytes);
      return wav;
    }
    // A 5-byte body at offset 20 puts the next chunk at 26, not 25.
    at = body + size + (size & 1); // chunks are padded to even sizes
  }
  fail(haveFormat ? "WAV file has no samples" : "WAV file has no format chunk");
  return wav; // not reached
}

WavFile ReadWavFile(const std::string &fileName) {
  return ParseWav(fileName, ReadWholeFile(fileName, WavLimits::MaxFileBytes));
}

// Both `first` and `count` are in samples, not frames, and neither is checked against DataBytes
// here.
void SamplesAsFloat(const WavFile &wav, std::size_t first, std::size_t count, float *out) {
  const std::size_t bytesPerSample = static_cast<std::size_t>(wav.BitsPerSample / 8);
  const std::uint8_t *in = wav.Samples() + first * bytesPerSample;
  for (std::size_t i = 0; i < count; ++i, in += bytesPerSample) {
    std::uint64_t raw = 0;
    // Bytes 0x34 0x12 become 0x1234, whatever the machine's own byte order.
    for (std::size_t b = 0; b < bytesPerSample; ++b)
      raw |= static_cast<std::uint64_t>(in[b]) << (8 * b);
    float value = 0;
    if (wav.SampleEncoding == WavFile::Encoding::Float) {
      if (bytesPerSample == 4) {
        std::uint32_t bits = static_cast<std::uint32_t>(raw);
        float f;
        std::memcpy(&f, &bits, sizeof f);
        value = f;
      } else {
        double d;
        std::memcpy(&d, &raw, sizeof d);
        value = static_cast<float>(d);
      }
      // Comparisons with a NaN are false, so the negated test catches it and turns it into
      // silence; -1.5 becomes -1.
      if (!(value >= -1.0f)) // also a NaN
        value = value != value ? 0.0f : -1.0f;
      if (value > 1.0f)
        value = 1.0f;
    } else if (bytesPerSample == 1) {
      // Unsigned bytes have their middle at 128: 0 gives -1, 128 gives 0 and 255 gives 0.9921875.
      value = (static_cast<int>(raw) - 128) / 128.0f;
    } else {
      // Sign-extend the little-endian integer of 16, 24 or 32 bits.
      const unsigned bits = static_cast<unsigned>(bytesPerSample * 8);
      // Shifting up puts the sample's sign bit at bit 63, and shifting back copies it down: 24-bit
      // 0xFFFFFF becomes -1.
      std::int64_t signedValue = static_cast<std::int64_t>(raw << (64 - bits)) >> (64 - bits);
      // Divided as doubles, since a float cannot hold every 32-bit integer exactly; 16-bit -32768
      // gives -1 and 16384 gives 0.5.
      value = static_cast<float>(static_cast<double>(signedValue) /
                                 static_cast<double>(std::int64_t{1} << (bits - 1)));
    }
    out[i] = value;
  }
}

} // namespace kelmo::platform
