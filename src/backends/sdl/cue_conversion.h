#pragma once

#include "platform/media/wav_file.h"

#include <SDL_audio.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kelmo::sdl {

// The most a cue may take in the sound device's format: the longest cue
// allowed (WavLimits::MaxSeconds) at the device's rate, format and channels,
// with a little room for the resampler. 5.3 MB at 44.1 kHz, 16-bit stereo.
std::uint64_t MaxConvertedCueBytes(const SDL_AudioSpec &device);

// Converts a checked cue to the device's format piece by piece through an
// SDL_AudioStream, so that no more than the converted cue and one small piece
// are held at a time. The converted size is worked out in 64 bits before
// anything is allocated and refused above MaxConvertedCueBytes; a rate or a
// channel layout SDL cannot convert is refused too. Throws PlatformError
// naming the file.
std::vector<std::uint8_t> ConvertCue(const std::string &fileName, const platform::WavFile &wav,
                                     const SDL_AudioSpec &device);

} // namespace kelmo::sdl
