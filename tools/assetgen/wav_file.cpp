/*
 * Builds a mono 16-bit PCM WAV in memory, header before samples, then saves it.
 */
#include "wav_file.h"

#include "byte_writer.h"

#include <algorithm>
#include <cmath>

namespace kelmo::assetgen {

void WriteWav(const std::string &path, const std::vector<double> &samples) {
  constexpr std::uint16_t Channels = 1;
  constexpr std::uint16_t BitsPerSample = 16;
  constexpr std::uint16_t BlockAlign = Channels * BitsPerSample / 8;
  auto dataBytes = static_cast<std::uint32_t>(samples.size() * BlockAlign);

  ByteWriter out;
  out.Text("RIFF");
  // Counts what follows this field: WAVE tag, fmt header and body, data header, samples. 100
  // samples give 36 + 200 = 236.
  out.U32LE(4 + 8 + 16 + 8 + dataBytes);
  out.Text("WAVE");
  out.Text("fmt ");
  out.U32LE(16);
  out.U16LE(1); // PCM
  out.U16LE(Channels);
  out.U32LE(SampleRate);
  out.U32LE(SampleRate * BlockAlign);
  out.U16LE(BlockAlign);
  out.U16LE(BitsPerSample);
  out.Text("data");
  out.U32LE(dataBytes);
  for (double sample : samples) {
    // Clamping first keeps the value within -32767 to 32767, so the 16-bit cast cannot wrap.
    long value = std::lround(std::clamp(sample, -1.0, 1.0) * 32767);
    out.U16LE(static_cast<std::uint16_t>(static_cast<std::int16_t>(value)));
  }
  out.SaveTo(path);
}

} // namespace kelmo::assetgen
