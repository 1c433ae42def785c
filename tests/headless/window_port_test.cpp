// The shared window cases on the headless window: input is lines of text,
// taken in only when the driver waits, and the canvas is the screen.
#include "backends/headless/media_player.h"
#include "backends/headless/window.h"
#include "support/window_port_contract.h"

#include <cstdio>
#include <string>

namespace kelmo::testing {
namespace {

using platform::MouseButton;

class HeadlessWindowUnderTest : public WindowUnderTest {
public:
  explicit HeadlessWindowUnderTest(WindowRig &rig)
      : Rig(rig), Input(std::tmpfile()), Output(std::tmpfile()),
        Window(rig.Screen, rig.Driver, Input, Output) {}
  ~HeadlessWindowUnderTest() override {
    std::fclose(Input);
    std::fclose(Output);
  }
  platform::WindowPort &Port() override { return Window; }

  void Key(int virtualKey) override { Line("key " + std::to_string(virtualKey)); }
  void Press(MouseButton button, int x, int y) override {
    const char *kind = button == MouseButton::Left    ? "click"
                       : button == MouseButton::Right ? "right"
                                                      : "middle";
    Line(std::string(kind) + " " + std::to_string(x) + " " + std::to_string(y));
  }
  void AskToClose() override { Line("close"); }
  bool Resize(int, int) override { return false; }
  platform::Color Shown(int x, int y) override { return Rig.Screen.Pixel(x, y) & 0xFFFFFF; }
  // Lines wait in the input until the driver waits: no input is ever taken
  // in while a handler runs, so none can be left behind.
  bool SystemHoldsInput() override { return false; }
  // Runs until the input has no more lines.
  void RunPending() override { Rig.Driver.Run(); }

private:
  // Adds a line at the end of the input, where the window reads on.
  void Line(const std::string &text) {
    long reading = std::ftell(Input);
    std::fseek(Input, 0, SEEK_END);
    std::fputs((text + "\n").c_str(), Input);
    std::fflush(Input);
    std::fseek(Input, reading, SEEK_SET);
  }
  WindowRig &Rig;
  std::FILE *Input;
  std::FILE *Output;
  headless::Window Window;
};

INSTANTIATE_TEST_SUITE_P(
    Headless, WindowPortTest,
    ::testing::Values(WindowPortMaker{
        "Headless", [] { return std::make_unique<headless::MediaPlayer>(nullptr); },
        [](WindowRig &rig) { return std::make_unique<HeadlessWindowUnderTest>(rig); }}),
    WindowPortName);

} // namespace
} // namespace kelmo::testing
