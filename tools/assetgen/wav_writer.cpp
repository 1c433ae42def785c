#include "wav_writer.h"

#include "byte_writer.h"
#include "platform/media/cue_samples.h"
#include "platform/media/pcm_wav_header.h"

#include <algorithm>

namespace kelmo::assetgen {

void WriteWav(const std::string &path, const std::vector<double> &samples) {
  constexpr std::uint32_t Channels = 1;
  auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);

  ByteWriter out;
  platform::AppendPcmWavHeader(out.Bytes, Channels, SampleRate, dataBytes);
  // The synthesised cues peak one step below full scale, as they always have.
  constexpr double Peak = 32767.0 / 32768.0;
  for (double sample : samples)
    out.U16LE(
        static_cast<std::uint16_t>(platform::SampleAs16Bit(std::clamp(sample, -1.0, 1.0) * Peak)));
  out.SaveTo(path);
}

} // namespace kelmo::assetgen
