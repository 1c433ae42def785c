#pragma once

#include "platform/driver/window_port.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace kelmo::platform {
class Bitmap;
class Canvas;
class FormDriver;
class GameSession;
struct WindowSpec;
template <class B> struct Pieces;
} // namespace kelmo::platform

namespace kelmo::headless {

struct Backend;

// The window's duties (WindowPort), with no display: the canvas is the only
// screen there is. Events come as lines of text from a stream (standard
// input in the program), one at a time, and only when the driver waits for
// them: a line is read once every earlier event, its repaint included, has
// run to its end. Before each wait the window writes the line it ran last
// and the digest of the canvas after it ("start" for the first), so a
// whole game can be played and checked without a display.
class Window : public platform::WindowPort {
public:
  Window(platform::Canvas &canvas, platform::FormDriver &driver, std::FILE *input,
         std::FILE *output);
  // The program's window: standard input and output, on the session's
  // driver. There is no caption, place or icon to show.
  Window(const platform::WindowSpec &windowSpec, const platform::Bitmap &icon,
         platform::Pieces<headless::Backend> &pieces, platform::GameSession &game);

  // Nothing to show: the canvas is drawn all the same.
  void Show() override {}
  // Nothing to present: the digest is taken from the canvas when written.
  void Present(bool) override {}
  // No event can arrive while a handler runs: the next line waits.
  void PumpEvents() override {}
  // Writes the last line's digest and reads lines until one is an event
  // (a line that is none is reported on the error stream and skipped).
  // False at the end of the input, which ends the loop.
  bool WaitForEvents() override;
  double NowMs() override;

  // FNV-1a over the canvas's pixels, as 16 hex digits: two screens that
  // look the same have the same digest.
  static std::string Digest(const platform::Canvas &canvas);

  // Lines longer than this are refused unread, whatever follows on them.
  static constexpr std::size_t MaxLineLength = 256;

private:
  // The canvas as a binary PPM, for a test to read the screen off.
  void WriteShot(const std::string &fileName) const;
  // The next line, at most MaxLineLength characters (a longer one comes
  // back marked too long); false at the end of the input.
  bool ReadLine(std::string &line, bool &tooLong);

  platform::Canvas &Screen;
  platform::FormDriver &Driver;
  std::FILE *Input;
  std::FILE *Output;
  std::string LastLine = "start";
};

} // namespace kelmo::headless
