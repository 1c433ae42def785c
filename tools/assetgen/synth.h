#pragma once

#include "wav_writer.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace kelmo::assetgen {

// Building blocks for the cues: mono samples at SampleRate, about -1 to 1.
using Sound = std::vector<double>;
using OfTime = std::function<double(double seconds)>;

std::size_t SampleCount(double seconds);
inline double TimeOf(std::size_t index) {
  return static_cast<double>(index) / SampleRate;
}

// A sine whose frequency (Hz) may change over time; the phase runs on
// smoothly, so glides do not click.
Sound Tone(double seconds, const OfTime &frequency);
// White noise from a fixed seed, so every build makes the same file.
Sound Noise(double seconds, std::uint32_t seed);

// Multiplies every sample by the envelope at its time.
void Shape(Sound &sound, const OfTime &envelope);
// Rises linearly over `attack` seconds, then dies away exponentially with
// the time constant `decay`.
double Strike(double t, double attack, double decay);

// Resonant band-pass around a centre frequency that may move over time.
void BandPass(Sound &sound, const OfTime &centre, double quality);
void LowPass(Sound &sound, double cutoff);
void HighPass(Sound &sound, double cutoff);

// Adds `part` into `mix` from `at` seconds on, lengthening `mix` as needed.
void MixIn(Sound &mix, const Sound &part, double at, double gain = 1);

// Raised-cosine fades at both ends, so the cue starts and stops without a pop.
void FadeEdges(Sound &sound, double fadeIn, double fadeOut);
// Scales the cue so that its loudest sample reaches `peak`.
void Normalize(Sound &sound, double peak);

} // namespace kelmo::assetgen
