#pragma once

#include "platform/drawing/text_rasterizer.h"
#include "platform/driver/stall_watch.h"
#include "platform/errors/error_report.h"
#include "platform/errors/platform_error.h"
#include "platform/heartbeat/heartbeat.h"
#include "platform/services/clock.h"
#include "platform/services/media_player.h"
#include "platform/services/process_host.h"
#include "platform/services/random_source.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace kelmo::testing {

// Records every call in order, as "open <file>", "play <file>", "close".
// Files named in Missing fail to open, like a missing cue file.
class RecordingMediaPlayer : public platform::MediaPlayer {
public:
  void Open() override;
  void Play() override;
  void Close() override;

  std::vector<std::string> Calls;
  std::set<std::string> Missing; // base names that fail to open
  std::string OpenFile;          // base name of the open cue, empty if none
  std::function<void()> OnPlay;  // looks at the game as each cue starts

  // Runs right after each call is recorded (before a Missing file throws), so
  // a test can look at the game at that moment, e.g. when MoveBall sounds.
  std::function<void(const std::string &call)> OnCall;

  // Calls of one kind ("open", "play"), with their base names.
  std::vector<std::string> Named(const std::string &kind) const;
};

// Hands out the seconds digits it is given, then keeps repeating the last.
class ScriptedClock : public platform::Clock {
public:
  int SecondsDigit() override;
  std::deque<int> Digits;
  int Reads = 0;
  int Last = 0;
};

// Says for each measurement in turn how long it stalled, then 0: counts
// the measurements begun.
class ScriptedStalls : public platform::StallWatch {
public:
  void BeginMeasurement() override { ++Begun; }
  double EndMeasurement() override {
    if (StalledMs.empty())
      return 0;
    double stalled = StalledMs.front();
    StalledMs.pop_front();
    return stalled;
  }
  std::deque<double> StalledMs;
  int Begun = 0;
};

// Hands out the values it is given; when they run out, a fixed-seed
// generator takes over so long games can run. Counts reseeds, and notes how
// many values had been drawn at each one.
class ScriptedRandom : public platform::RandomSource {
public:
  explicit ScriptedRandom(unsigned seed = 1) : State(seed ? seed : 1) {}
  void Randomize() override {
    ++Reseeds;
    ReseedDraws.push_back(Draws);
  }
  double Random() override;
  std::deque<double> Values;
  int Reseeds = 0;
  int Draws = 0;
  std::vector<int> ReseedDraws;

private:
  unsigned long long State;
};

// ExitGame must not return: the fake ends the "process" by throwing.
struct ProcessEnded {
  int Status;
};
class ThrowingHost : public platform::ProcessHost {
public:
  void EndProcess(int status) override { throw ProcessEnded{status}; }
};

class RecordingReporter : public platform::ErrorReporter {
public:
  void Report(const platform::PlatformError &error) override { Errors.push_back(error.what()); }
  std::vector<std::string> Errors;
};

// Text as solid boxes: each character is Size pixels wide and 2 * Size high,
// covered by Ink (255 shows the font colour, 0 only the brush behind it).
// Enough to see where text lands and how far it reaches.
class BoxTextRasterizer : public platform::TextRasterizer {
public:
  const platform::TextMask &Render(const platform::FontSpec &font, std::string_view text) override;

  std::uint8_t Ink = 255;

  // When Recording, every text rendered with its font size, in order.
  struct RenderedText {
    int Size;
    std::string Text;
    friend bool operator==(const RenderedText &, const RenderedText &) = default;
  };
  bool Recording = false;
  std::vector<RenderedText> Rendered;

  // Draws every text as nothing (still recorded): for long runs that look at
  // the game and not at the screen.
  bool Blank = false;

private:
  std::map<std::tuple<int, std::size_t, std::uint8_t>, platform::TextMask> Cache;
};

// Counts the canvas's changes (every drawing call) and can look at the game
// at each one, e.g. at every Pause while balls are being removed.
class CountingHeartbeat : public platform::Heartbeat {
public:
  void Beat() override {
    ++Beats;
    if (OnBeat)
      OnBeat();
  }
  int Beats = 0;
  std::function<void()> OnBeat;
};

} // namespace kelmo::testing
