#pragma once

#include "platform/drawing/canvas.h"
#include "platform/driver/farewell_player.h"
#include "platform/driver/form_driver.h"
#include "platform/driver/form_events.h"
#include "platform/driver/window_port.h"
#include "platform/services/media_player.h"
#include "support/fakes.h"
#include "support/recording_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

namespace kelmo::testing {

// What every window is tested with: a recording form on a canvas of the
// game's size, run by the form driver, with the backend's own player behind
// the farewell. The process host throws, as a process that ended would not
// go on.
struct WindowRig {
  explicit WindowRig(std::unique_ptr<platform::MediaPlayer> sound)
      : Sound(std::move(sound)), Farewell(*Sound, Reporter) {}

  BoxTextRasterizer Text;
  platform::Canvas Screen{737, 586, Text};
  RecordingForm Form{Screen};
  RecordingReporter Reporter;
  ThrowingHost Host;
  std::unique_ptr<platform::MediaPlayer> Sound;
  platform::FarewellPlayer Farewell;
  platform::FormDriver Driver{Screen, Reporter, Host};
};

// One backend's window, opened on a rig, and the system around it as the
// shared window tests (window_port_test.cpp) need it: input arrives as the
// system would bring it, and what the window shows is read back.
class WindowUnderTest {
public:
  virtual ~WindowUnderTest() = default;
  virtual platform::WindowPort &Port() = 0;

  // The system's input, waiting for the window to take it in.
  virtual void Key(int virtualKey) = 0;
  virtual void Press(platform::MouseButton button, int x, int y) = 0;
  // The desktop's request to close the window.
  virtual void AskToClose() = 0;

  // Makes the client area this size; false where the window has no size of
  // its own to change.
  virtual bool Resize(int width, int height) = 0;
  // What the window shows at (x, y) of its client area, as 0xRRGGBB.
  virtual platform::Color Shown(int x, int y) = 0;
  // Whether input is still with the system, not yet taken in by the window.
  virtual bool SystemHoldsInput() = 0;

  // Takes in and handles everything that waits.
  virtual void RunPending() = 0;
};

// Each backend's test folder instantiates the shared cases with its own:
//   INSTANTIATE_TEST_SUITE_P(Desktop, WindowPortTest,
//                            ::testing::Values(WindowPortOf<SdlWindowUnderTest,
//                                                           sdl::MediaPlayer>("Desktop")),
//                            WindowPortName);
struct WindowPortMaker {
  const char *Name;
  std::function<std::unique_ptr<platform::MediaPlayer>()> MakeSound;
  std::function<std::unique_ptr<WindowUnderTest>(WindowRig &)> Open;
};

// The maker for a backend's window under test and its player.
template <class Window, class Player> WindowPortMaker WindowPortOf(const char *name) {
  return {name, [] { return std::make_unique<Player>(); },
          [](WindowRig &rig) { return std::make_unique<Window>(rig); }};
}

// A started window: the form created, the window shown, the form activated.
class WindowPortTest : public ::testing::TestWithParam<WindowPortMaker> {
protected:
  void SetUp() override {
    Rig = std::make_unique<WindowRig>(GetParam().MakeSound());
    Window = GetParam().Open(*Rig);
    Rig->Driver.Connect(Rig->Form, Window->Port(), &Rig->Farewell);
    Rig->Driver.Start();
  }
  // Handles what is waiting and forgets what the form saw so far.
  void Settle() {
    Window->RunPending();
    Rig->Form.Log.clear();
  }

  std::unique_ptr<WindowRig> Rig;
  std::unique_ptr<WindowUnderTest> Window;
};

inline std::string WindowPortName(const ::testing::TestParamInfo<WindowPortMaker> &info) {
  return info.param.Name;
}

// A failing case names the backend, not the maker's bytes.
inline void PrintTo(const WindowPortMaker &maker, std::ostream *out) {
  *out << maker.Name;
}

} // namespace kelmo::testing
