/*
 * Builds sounds sample by sample: Tone and Noise make raw material, Shape and the filters mould it
 * in place, MixIn layers parts into a cue, and FadeEdges and Normalize finish it. Seconds turn
 * into sample positions and back through SampleCount and TimeOf, so everything runs at the one
 * SampleRate. The three filters share one recursive loop whose memory starts from silence on each
 * call.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelmo::assetgen {

namespace {
constexpr double TwoPi = 2 * std::numbers::pi;

// The biquad filters of the Audio EQ Cookbook, in direct form I.
struct Biquad {
  double B0 = 1, B1 = 0, B2 = 0, A1 = 0, A2 = 0;
  // The last two inputs and outputs. Tune leaves them alone, so the filter can be retuned in
  // mid-sound without a restart.
  double X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;

  double Step(double x) {
    double y = B0 * x + B1 * X1 + B2 * X2 - A1 * Y1 - A2 * Y2;
    X2 = X1;
    X1 = x;
    Y2 = Y1;
    Y1 = y;
    return y;
  }
};

enum class Pass { Low, High, Band };

void Tune(Biquad &filter, Pass pass, double frequency, double quality) {
  // The upper limit, 19845 Hz, stays below half the sample rate, where the sine would fall to
  // zero. The quality must be above zero.
  double w = TwoPi * std::clamp(frequency, 10.0, SampleRate * 0.45) / SampleRate;
  double alpha = std::sin(w) / (2 * quality);
  double cosW = std::cos(w);
  double a0 = 1 + alpha;
  double b0 = 0, b1 = 0, b2 = 0;
  switch (pass) {
  case Pass::Low:
    b0 = b2 = (1 - cosW) / 2;
    b1 = 1 - cosW;
    break;
  case Pass::High:
    b0 = b2 = (1 + cosW) / 2;
    b1 = -(1 + cosW);
    break;
  case Pass::Band:
    // This form has gain 1 at the centre, so a higher quality narrows the band without making its
    // peak louder.
    b0 = alpha;
    b2 = -alpha;
    break;
  }
  filter.B0 = b0 / a0;
  filter.B1 = b1 / a0;
  filter.B2 = b2 / a0;
  filter.A1 = -2 * cosW / a0;
  filter.A2 = (1 - alpha) / a0;
}

void Filter(Sound &sound, Pass pass, const OfTime &frequency, double quality) {
  Biquad filter;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    Tune(filter, pass, frequency(TimeOf(i)), quality);
    sound[i] = filter.Step(sound[i]);
  }
}
} // namespace

std::size_t SampleCount(double seconds) {
  // Rounds to the nearest sample: 0.1 seconds gives 4410. Seconds must not be negative, as the
  // count is unsigned.
  return static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

Sound Tone(double seconds, const OfTime &frequency) {
  Sound sound(SampleCount(seconds));
  double phase = 0;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    sound[i] = std::sin(phase);
    // Each sample adds its own step, about 0.0627 radians at 440 Hz; wrapping at a full turn keeps
    // the phase small and precise in long tones.
    phase = std::fmod(phase + TwoPi * frequency(TimeOf(i)) / SampleRate, TwoPi);
  }
  return sound;
}

Sound Noise(double seconds, std::uint32_t seed) {
  Sound sound(SampleCount(seconds));
  // A zero state would stay zero under xorshift, so seed 0 sounds the same as seed 1.
  std::uint32_t state = seed ? seed : 1;
  for (double &sample : sound) {
    // xorshift32: plenty for noise, and the same on every machine
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    sample = state / 2147483648.0 - 1;
  }
  return sound;
}

void Shape(Sound &sound, const OfTime &envelope) {
  for (std::size_t i = 0; i < sound.size(); ++i)
    sound[i] *= envelope(TimeOf(i));
}

double Strike(double t, double attack, double decay) {
  if (t < 0)
    return 0;
  // An attack of 0 skips this division and starts at full strength. With attack 0.01 and decay
  // 0.1, t = 0.005 gives 0.5 and t = 0.11 about 0.37.
  if (t < attack)
    return t / attack;
  return std::exp(-(t - attack) / decay);
}

void BandPass(Sound &sound, const OfTime &centre, double quality) {
  Filter(sound, Pass::Band, centre, quality);
}

void LowPass(Sound &sound, double cutoff) {
  // A quality of about 0.707 is the Butterworth response, flat up to the cutoff with no peak
  // there.
  Filter(
      sound, Pass::Low, [cutoff](double) { return cutoff; }, std::numbers::sqrt2 / 2);
}

void HighPass(Sound &sound, double cutoff) {
  Filter(
      sound, Pass::High, [cutoff](double) { return cutoff; }, std::numbers::sqrt2 / 2);
}

void MixIn(Sound &mix, const Sound &part, double at, double gain) {
  std::size_t start = SampleCount(at);
  if (mix.size() < start + part.size())
    mix.resize(start + part.size(), 0.0);
  for (std::size_t i = 0; i < part.size(); ++i)
    mix[start + i] += part[i] * gain;
}

void FadeEdges(Sound &sound, double fadeIn, double fadeOut) {
  // Each fade is capped at the sound's length; where the two overlap, a sample is scaled by both.
  std::size_t in = std::min(SampleCount(fadeIn), sound.size());
  std::size_t out = std::min(SampleCount(fadeOut), sound.size());
  for (std::size_t i = 0; i < in; ++i)
    sound[i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * i / in);
  for (std::size_t i = 0; i < out; ++i)
    sound[sound.size() - 1 - i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * i / out);
}

void Normalize(Sound &sound, double peak) {
  double loudest = 0;
  for (double sample : sound)
    loudest = std::max(loudest, std::abs(sample));
  // Silence is left as it is, which avoids dividing by zero.
  if (loudest > 0)
    for (double &sample : sound)
      sample *= peak / loudest;
}

} // namespace kelmo::assetgen
