#pragma once

#include "platform/drawing/canvas.h"
#include "platform/driver/form_events.h"
#include "platform/services/process_host.h"

#include <functional>
#include <string>
#include <vector>

namespace kelmo::testing {

// Writes down each event as it reaches the form, with what the form could
// see at that moment: whether the window was shown, whether a paint came on
// black, whether a handler started inside another.
class RecordingForm : public platform::FormEvents {
public:
  explicit RecordingForm(platform::Canvas &canvas) : Screen(canvas) {}

  void FormCreate() override;
  void FormActivate() override;
  void FormPaint() override;
  void FormKeyDown(int key) override;
  void FormMouseDown(platform::MouseButton button, int x, int y) override;
  void FormClose() override;

  std::vector<std::string> Log;
  // "shown" or "hidden", as the backend's window is at that moment.
  std::function<std::string()> WindowState = [] { return std::string("shown"); };
  int FailingKey = -1;                // this key's handler throws a missing picture
  std::function<void(int key)> OnKey; // runs inside the key handler
  std::function<void()> OnClose;      // runs inside the close handler
  int Depth = 0;
  int MaxDepth = 0; // more than 1: a handler started inside another

private:
  void Enter();
  void Leave();
  platform::Canvas &Screen;
};

// A process host that notes the end rather than ending the test program.
class RecordingHost : public platform::ProcessHost {
public:
  void EndProcess(int status) override { Statuses.push_back(status); }
  std::vector<int> Statuses;
};

} // namespace kelmo::testing
