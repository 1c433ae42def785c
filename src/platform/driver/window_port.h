#pragma once

namespace kelmo::platform {

// What a backend provides for the game's window: everything the form driver
// cannot do in portable C++. A new backend implements these, feeds the
// system's events into the driver (FormDriver's KeyDown, MouseDown,
// CloseRequested, Exposed) and hands the driver the loop (FormDriver::Run).
//
// Every call comes from the game's one thread. None of them may run a form
// handler: the driver alone decides when the game sees an event.
class WindowPort {
public:
  virtual ~WindowPort() = default;

  // Shows the window, after the form was created and before it is activated.
  virtual void Show() = 0;

  // Shows the canvas's pixels in the window when they changed since the last
  // showing, or whenever `always` is set. Never waits for the display.
  virtual void Present(bool always) = 0;

  // Takes in every event the system has waiting, without waiting for more,
  // and answers the desktop (pings, paint requests), so the window never
  // looks hung while a handler runs. Input goes to the driver's queue.
  virtual void PumpEvents() = 0;

  // Waits until the system has something for the window, or the page hands
  // control back, then takes it in as PumpEvents does. False ends the loop.
  virtual bool WaitForEvents() = 0;

  // Milliseconds on a steady clock, from any origin.
  virtual double NowMs() = 0;

  // How many heartbeats go by between two readings of NowMs: 1 where the
  // clock is cheap, more where reading it costs more than a drawing.
  virtual int BeatsPerClockReading() const { return 1; }

  // The start-up speed measurement is about to count drawings against the
  // clock. Returns once the count will see the speed that the game's later
  // pauses see: not while a page sits in a hidden tab, and, where freshly
  // loaded code first runs slower than it soon will, not before the drawing
  // the count repeats has come up to speed.
  virtual void MeasurementStarts() {}
  // The count is over.
  virtual void MeasurementEnded() {}
};

} // namespace kelmo::platform
