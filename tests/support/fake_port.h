#pragma once

#include "platform/drawing/canvas.h"
#include "platform/driver/window_port.h"

#include <deque>
#include <functional>
#include <vector>

namespace kelmo::testing {

// A window that exists only in memory, on a clock the test moves by hand:
// it notes each showing of the canvas and hands the driver whatever the
// test queues for its pumps and waits.
class FakePort : public platform::WindowPort {
public:
  explicit FakePort(platform::Canvas &canvas) : Screen(canvas) {}

  void Show() override { Shown = true; }
  void Present(bool always) override {
    if (Screen.TakeChanges() || always)
      PresentedAt.push_back(Now);
  }
  void PumpEvents() override {
    ++Pumps;
    if (OnPump)
      OnPump();
  }
  bool WaitForEvents() override {
    if (Waits.empty())
      return false;
    auto next = Waits.front();
    Waits.pop_front();
    next();
    return true;
  }
  double NowMs() override { return Now; }
  int BeatsPerClockReading() const override { return BeatsPerReading; }
  void MeasurementStarts() override { ++MeasurementsStarted; }
  void MeasurementEnded() override { ++MeasurementsEnded; }

  double Now = 0;
  int BeatsPerReading = 1;
  bool Shown = false;
  int Pumps = 0;
  int MeasurementsStarted = 0;
  int MeasurementsEnded = 0;
  std::vector<double> PresentedAt; // the clock at each showing
  std::function<void()> OnPump;
  // What each wait for events brings; the loop ends when none is left.
  std::deque<std::function<void()>> Waits;

private:
  platform::Canvas &Screen;
};

} // namespace kelmo::testing
