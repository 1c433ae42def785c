#include "cue_sounds.h"

#include "sound/cue_files.h"

#include <cmath>
#include <numbers>

namespace kelmo::assetgen {

namespace {
// Every cue peaks a few decibels below full scale.
constexpr double Peak = 0.7;

Sound Fixed(double seconds, double frequency) {
  return Tone(seconds, [frequency](double) { return frequency; });
}

// A small bell: a fundamental with a slightly inharmonic overtone that dies
// away faster, as struck metal does.
Sound BellNote(double frequency, double seconds, double decay) {
  Sound note = Fixed(seconds, frequency);
  Shape(note, [decay](double t) { return Strike(t, 0.004, decay); });
  Sound overtone = Fixed(seconds, frequency * 2.76);
  Shape(overtone, [decay](double t) { return 0.35 * Strike(t, 0.002, decay * 0.35); });
  MixIn(note, overtone, 0);
  Sound octave = Fixed(seconds, frequency * 2);
  Shape(octave, [decay](double t) { return 0.2 * Strike(t, 0.003, decay * 0.6); });
  MixIn(note, octave, 0);
  FadeEdges(note, 0, 0.12);
  return note;
}

// Ready: two bright notes rising a fifth.
Sound Online() {
  Sound chime;
  MixIn(chime, BellNote(1046.5, 0.75, 0.22), 0);
  MixIn(chime, BellNote(1568.0, 0.65, 0.2), 0.11, 0.9);
  FadeEdges(chime, 0.002, 0.15);
  Normalize(chime, Peak);
  return chime;
}

// A move starts: air rushing past, its pitch rising and falling back.
Sound Arrow() {
  constexpr double Length = 0.32;
  Sound swish = Noise(Length, 7);
  BandPass(
      swish,
      [](double t) {
        double x = t / Length;
        return 700 + 3800 * std::sin(std::numbers::pi * std::pow(x, 0.7));
      },
      2.2);
  LowPass(swish, 7000); // air, not hiss
  Shape(swish, [](double t) {
    double x = t / Length;
    return std::pow(std::sin(std::numbers::pi * std::pow(x, 0.6)), 2);
  });
  FadeEdges(swish, 0.01, 0.03);
  Normalize(swish, Peak * 0.85);
  return swish;
}

// A refused move: a dull wooden knock, low and short.
Sound Hammer() {
  constexpr double Length = 0.28;
  Sound knock = Tone(Length, [](double t) { return 95 + 85 * std::exp(-t / 0.02); });
  Shape(knock, [](double t) { return Strike(t, 0.002, 0.06); });
  Sound body = Fixed(Length, 310);
  Shape(body, [](double t) { return 0.45 * Strike(t, 0.001, 0.025); });
  MixIn(knock, body, 0);
  Sound thud = Noise(Length, 11);
  LowPass(thud, 700);
  Shape(thud, [](double t) { return 1.6 * Strike(t, 0.001, 0.012); });
  MixIn(knock, thud, 0);
  LowPass(knock, 1800);
  FadeEdges(knock, 0.001, 0.06);
  Normalize(knock, Peak);
  return knock;
}

// One removed ball: a crisp tick, short enough that a run of them stays
// apart.
Sound Click() {
  constexpr double Length = 0.035;
  Sound tick = Fixed(Length, 3200);
  Shape(tick, [](double t) { return Strike(t, 0.0004, 0.004); });
  Sound lower = Fixed(Length, 1650);
  Shape(lower, [](double t) { return 0.6 * Strike(t, 0.0004, 0.007); });
  MixIn(tick, lower, 0);
  Sound snap = Noise(Length, 5);
  HighPass(snap, 2500);
  Shape(snap, [](double t) { return 0.5 * Strike(t, 0.0002, 0.0015); });
  MixIn(tick, snap, 0);
  FadeEdges(tick, 0.0003, 0.01);
  Normalize(tick, Peak);
  return tick;
}

// Soft mallet notes, for the reminder.
Sound MalletNote(double frequency, double seconds) {
  Sound note = Fixed(seconds, frequency);
  Shape(note, [](double t) { return Strike(t, 0.006, 0.18); });
  Sound partial = Fixed(seconds, frequency * 4);
  Shape(partial, [](double t) { return 0.18 * Strike(t, 0.002, 0.03); });
  MixIn(note, partial, 0);
  FadeEdges(note, 0, 0.12); // the next note does not cover a cut-off tail
  return note;
}

// The board is full: three notes falling to rest.
Sound Reminder() {
  Sound fall;
  MixIn(fall, MalletNote(784.0, 0.5), 0);
  MixIn(fall, MalletNote(659.3, 0.5), 0.2);
  MixIn(fall, MalletNote(523.3, 0.7), 0.4);
  FadeEdges(fall, 0.003, 0.2);
  Normalize(fall, Peak);
  return fall;
}

// Leaving: a humming supply powering down, its pitch sinking away. Ends
// well inside the farewell wait.
Sound Voltage() {
  constexpr double Length = 1.0;
  auto pitch = [](double t) { return 55 + 275 * std::exp(-t / 0.3); };
  Sound hum;
  for (int harmonic = 1; harmonic <= 6; ++harmonic) {
    Sound part = Tone(Length, [&](double t) { return pitch(t) * harmonic; });
    MixIn(hum, part, 0, 1.0 / harmonic);
  }
  LowPass(hum, 2400);
  Shape(hum, [](double t) {
    double tremble = 0.85 + 0.15 * std::sin(2 * std::numbers::pi * 18 * t);
    return tremble * Strike(t, 0.02, 0.3);
  });
  FadeEdges(hum, 0.005, 0.25);
  Normalize(hum, Peak * 0.9);
  return hum;
}
} // namespace

std::vector<Cue> MakeCues() {
  return {{ReadyCue, Online()},  {MoveCue, Arrow()},        {RefusedCue, Hammer()},
          {RemovalCue, Click()}, {GameOverCue, Reminder()}, {FarewellCue, Voltage()}};
}

} // namespace kelmo::assetgen
