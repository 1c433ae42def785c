#pragma once

#include <chrono>

namespace kelmo::sdl {

// When the narration's worker asks again: the desktop whether a screen
// reader runs, and a speech server that failed whether it takes sentences
// now. Kept apart from the worker so that the intervals are the ones the
// player is promised, whatever the clock.
using NarrationClock = std::chrono::steady_clock;

// Every two seconds: a reader started or stopped during a game is followed
// within that.
class ReaderQuestion {
public:
  static constexpr auto Interval = std::chrono::seconds(2);

  bool Due(NarrationClock::time_point now) const { return !Asked || now >= Next; }
  void AskedAt(NarrationClock::time_point now) {
    Asked = true;
    Next = now + Interval;
  }
  NarrationClock::time_point NextAt() const { return Next; }

private:
  bool Asked = false;
  NarrationClock::time_point Next{};
};

// A server that fails is tried again one second later, then after twice as
// long each time it fails again, up to 30 seconds; one that takes a sentence
// is tried at once the next time.
class ServerBackoff {
public:
  static constexpr auto FirstWait = std::chrono::seconds(1);
  static constexpr auto LongestWait = std::chrono::seconds(30);

  bool MayTry(NarrationClock::time_point now) const { return Wait.count() == 0 || now >= Next; }
  void Failed(NarrationClock::time_point now);
  void Succeeded() { Wait = NarrationClock::duration::zero(); }

private:
  NarrationClock::duration Wait = NarrationClock::duration::zero(); // after the last failure
  NarrationClock::time_point Next{};
};

} // namespace kelmo::sdl
