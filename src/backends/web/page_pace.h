#pragma once

#include "platform/drawing/pace_meter.h"

#include <cstdint>

namespace kelmo::platform {
class Canvas;
class Clock;
class Heartbeat;
class TextRasterizer;
} // namespace kelmo::platform

namespace kelmo::web {

// The page's part in keeping the game's pace: the ball must travel as fast
// in the page as on the desktop, so the start-up speed measurement must see
// the speed the later pauses run at.
//
// The browser first runs freshly loaded WebAssembly on a quick compilation
// and puts optimised code in place of the busy parts a little later. Counted
// meanwhile, the measurement promises pauses that turn out shorter, and the
// ball travels too fast all game. So before the first count the page runs
// what the count runs, for a second.
//
// The page also times the passes of the busy loops (PaceMeter) and tells
// them to tests and figures as kelmoPage.pace: what a pass cost while the
// count counted (in all, and in each quarter second of it) and in the
// pauses since.
class PagePace {
public:
  // `beats` is what the canvas and the clock beat: the window's heartbeat.
  PagePace(platform::Canvas &canvas, platform::TextRasterizer &text, platform::Clock &clock,
           platform::Heartbeat &beats);
  ~PagePace();
  PagePace(const PagePace &) = delete;
  PagePace &operator=(const PagePace &) = delete;

  // The speed measurement is about to count, or has counted.
  void CountStarts();
  void CountEnded();
  // The page took its turn (painting, input): the pass around it is not a
  // pass of the loop alone.
  void Interrupted() { Meter.OtherDrawn(); }
  // Tells the page the figures, when they changed.
  void Report();

private:
  void WarmUp();

  platform::Canvas &Screen;
  platform::TextRasterizer &Text;
  platform::Clock &Seconds;
  platform::Heartbeat &Beats;
  platform::PaceMeter Meter;
  bool WarmedUp = false;
  std::int64_t ReportedCounts = 0;
  std::int64_t ReportedPauses = 0;
};

} // namespace kelmo::web
