#include "platform/driver/form_driver.h"

#include "platform/drawing/canvas.h"
#include "platform/driver/canvas_point.h"
#include "platform/driver/farewell_player.h"
#include "platform/driver/form_events.h"
#include "platform/driver/key_rules.h"
#include "platform/driver/window_port.h"
#include "platform/errors/error_report.h"
#include "platform/services/process_host.h"

#include <optional>

namespace kelmo::platform {

namespace {
// Sets the flag for as long as the object lives, whatever leaves the scope.
class BusyScope {
public:
  explicit BusyScope(bool &flag) : Flag(flag), Before(flag) { Flag = true; }
  ~BusyScope() { Flag = Before; }
  BusyScope(const BusyScope &) = delete;
  BusyScope &operator=(const BusyScope &) = delete;

private:
  bool &Flag;
  bool Before;
};

} // namespace

FormDriver::FormDriver(Canvas &canvas, ErrorReporter &reporter, ProcessHost &host)
    : Screen(canvas), Reporter(reporter), Host(host) {
  Screen.SetHeartbeat(this);
}

FormDriver::~FormDriver() {
  Screen.SetHeartbeat(nullptr);
}

void FormDriver::KeyDown(int virtualKey) {
  if (!DeliveredKey(virtualKey))
    return;
  Queue({Event::Kind::Key, virtualKey});
}

void FormDriver::MouseDown(MouseButton button, double x, double y) {
  // A point left of or above the canvas stays negative, so it never lands
  // on pixel 0; a point that is no number at all is no press.
  std::optional<CanvasPoint> point = CanvasPointAt(x, y, Scale);
  if (point)
    Queue({Event::Kind::Mouse, 0, button, point->X, point->Y});
}

void FormDriver::CloseRequested() {
  Queue({Event::Kind::Close});
}

void FormDriver::Exposed() {
  RepaintDue = true;
}

void FormDriver::Queue(const Event &event) {
  // Presses beyond the bound are dropped, as a desktop's full queue drops
  // them; a close request must never be lost.
  if (Waiting.size() >= MaxWaitingEvents && event.What != Event::Kind::Close)
    return;
  Waiting.push_back(event);
}

void FormDriver::Start() {
  BusyScope busy(Running);
  Handle([this] { Form->FormCreate(); });
  Port->Show();
  Port->Present(true);
  // Activation comes once, here; focus changes later never repeat it.
  Handle([this] { Form->FormActivate(); });
  Repaint();
}

void FormDriver::Run() {
  for (;;) {
    RunPending();
    if (!Port->WaitForEvents())
      return;
  }
}

void FormDriver::RunPending() {
  if (Running)
    return;
  BusyScope busy(Running);
  Port->PumpEvents();
  // Like a desktop's paint message, a repaint waits until no input waits,
  // and any number of exposures make one repaint.
  while (!Waiting.empty() || RepaintDue) {
    while (!Waiting.empty()) {
      Event event = Waiting.front();
      Waiting.pop_front();
      Dispatch(event);
    }
    if (RepaintDue)
      Repaint();
    Port->PumpEvents();
  }
}

void FormDriver::Dispatch(const Event &event) {
  switch (event.What) {
  case Event::Kind::Key:
    Handle([this, &event] { Form->FormKeyDown(event.Key); });
    break;
  case Event::Kind::Mouse:
    Handle([this, &event] { Form->FormMouseDown(event.Button, event.X, event.Y); });
    break;
  case Event::Kind::Close:
    Close();
    break;
  }
}

void FormDriver::Handle(const std::function<void()> &handler) {
  {
    BusyScope busy(Running);
    RunHandler(Reporter, handler);
  }
  Port->Present(false);
  LastRefreshMs = Port->NowMs();
}

void FormDriver::Repaint() {
  RepaintDue = false;
  Screen.Fill(clBlack);
  Handle([this] { Form->FormPaint(); });
}

// The desktop or the system asks the game to end: the form says farewell
// under the farewell rule (farewell_player.h).
void FormDriver::Close() {
  if (Farewell)
    Farewell->SetClosing(true);
  Handle([this] { Form->FormClose(); });
  if (Farewell)
    Farewell->SetClosing(false);
  // Only a failure other than the cue's gets here: the request still holds.
  Host.EndProcess(0);
}

void FormDriver::Beat() {
  if (!Port)
    return;
  if (++BeatsUnread < Port->BeatsPerClockReading())
    return;
  BeatsUnread = 0;
  double now = Port->NowMs();
  Stalls.Beat(now);
  if (now - LastRefreshMs < RefreshMs)
    return;
  LastRefreshMs = now;
  BusyScope busy(Running);
  Port->Present(false);
  Port->PumpEvents();
}

void FormDriver::BeginMeasurement() {
  Port->MeasurementStarts();
  BeatsUnread = 0;
  Stalls.Start(Port->NowMs());
}

double FormDriver::EndMeasurement() {
  double stalledMs = Stalls.Stop(Port->NowMs());
  Port->MeasurementEnded();
  return stalledMs;
}

} // namespace kelmo::platform
