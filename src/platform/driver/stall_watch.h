#pragma once

namespace kelmo::platform {

// Tells the start-up speed measurement whether the program kept running
// while it counted. A stopped process, a suspended laptop, a hidden page or a
// window held in a move loop lets the clock run on while nothing is counted,
// and a count taken across such a stall makes every later pause too short.
class StallWatch {
public:
  virtual ~StallWatch() = default;
  // The counting starts now.
  virtual void BeginMeasurement() = 0;
  // The counting is over: the milliseconds it lost to stalls, 0 for none.
  virtual double EndMeasurement() = 0;
};

// For a form that runs without a window: nothing ever stalls.
class NoStalls : public StallWatch {
public:
  void BeginMeasurement() override {}
  double EndMeasurement() override { return 0; }
};

} // namespace kelmo::platform
