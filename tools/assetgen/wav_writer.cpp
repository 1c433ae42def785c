#include "wav_writer.h"

#include "byte_writer.h"
#include "platform/media/pcm_wav_header.h"

#include <algorithm>
#include <cmath>

namespace kelmo::assetgen {

void WriteWav(const std::string &path, const std::vector<double> &samples) {
  constexpr std::uint32_t Channels = 1;
  auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);

  ByteWriter out;
  platform::AppendPcmWavHeader(out.Bytes, Channels, SampleRate, dataBytes);
  for (double sample : samples) {
    long value = std::lround(std::clamp(sample, -1.0, 1.0) * 32767);
    out.U16LE(static_cast<std::uint16_t>(static_cast<std::int16_t>(value)));
  }
  out.SaveTo(path);
}

} // namespace kelmo::assetgen
