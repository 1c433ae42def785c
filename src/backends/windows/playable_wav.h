#pragma once

#include "platform/media/wav_file.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kelmo::windows {

// A checked cue rewritten as the plainest WAV file every Windows sound
// driver plays (pcm_wav_header.h): a header whose sizes are exactly those of
// the buffer, then 16-bit PCM samples, mono or stereo (more channels are mixed
// down to one), at the cue's own rate. PlaySound reads this buffer by its
// header alone, so nothing the file claimed reaches it unchecked. The result
// is at most twice as large as the file the cue came from, plus the header.
// Throws PlatformError naming the file when the cue cannot be converted.
std::vector<std::uint8_t> PlayableWav(const std::string &fileName, const platform::WavFile &wav);

} // namespace kelmo::windows
