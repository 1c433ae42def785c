/*
 * Plays a script of input lines into the form driver and writes a transcript. Each wait first
 * prints the line run last with the canvas's digest, then reads on until a line is an event, hands
 * it to the driver and returns. Blank, faulty and shot lines are dealt with inside the same wait,
 * so they add no digest.
 */
#include "backends/headless/window.h"

#include "backends/headless/backend.h"
#include "backends/headless/input_line.h"
#include "os/posix/file_access.h"
#include "platform/backend/game_session.h"
#include "platform/drawing/canvas.h"
#include "platform/driver/form_driver.h"
#include "platform/errors/platform_error.h"
#include "platform/text/printable_text.h"

#include <chrono>
#include <vector>

namespace kelmo::headless {

using namespace platform;

Window::Window(Canvas &canvas, FormDriver &driver, std::FILE *input, std::FILE *output)
    : Screen(canvas), Driver(driver), Input(input), Output(output) {}

// The canvas and the driver are held by reference, so pieces and game must outlive the window.
Window::Window(const WindowSpec &, const Bitmap &, Pieces<headless::Backend> &pieces,
               GameSession &game)
    : Window(pieces.Screen, game.Driver, stdin, stdout) {}

std::string Window::Digest(const Canvas &canvas) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (std::uint32_t pixel : canvas.Pixels())
    for (int shift = 0; shift < 32; shift += 8) {
      // Taking the bytes by shifts, lowest first, gives the same digest whatever the machine's
      // byte order.
      hash ^= (pixel >> shift) & 0xFF;
      hash *= 0x100000001b3u;
    }
  static const char Hex[] = "0123456789abcdef";
  std::string text(16, '0');
  // Fills from the last digit backwards, so leading zeros stay and the length is fixed at 16.
  for (int k = 15; k >= 0; --k, hash >>= 4)
    text[k] = Hex[hash & 0xF];
  return text;
}

bool Window::ReadLine(std::string &line, bool &tooLong) {
  line.clear();
  tooLong = false;
  int c = std::getc(Input);
  // Only an end of input before the first character counts as the end; a last line without a line
  // break is still delivered.
  if (c == EOF)
    return false;
  // A long line is read to its line break and the excess dropped, so the next call starts on a
  // fresh line.
  for (; c != EOF && c != '\n'; c = std::getc(Input)) {
    if (line.size() < MaxLineLength)
      line += static_cast<char>(c);
    else
      tooLong = true;
  }
  // Accepts lines ended by CR LF. The carriage return counts towards MaxLineLength.
  if (!line.empty() && line.back() == '\r')
    line.pop_back();
  return true;
}

bool Window::WaitForEvents() {
  std::fprintf(Output, "%s %s\n", PrintableText(LastLine).c_str(), Digest(Screen).c_str());
  // Flushed before reading, so a program at the other end of a pipe can see the digest before it
  // sends the next line.
  std::fflush(Output);
  std::string line;
  bool tooLong = false;
  while (ReadLine(line, tooLong)) {
    if (tooLong) {
      std::fprintf(stderr, "kelmo: an input line is longer than %zu characters; skipped\n",
                   MaxLineLength);
      continue;
    }
    const InputLine input = ParseInputLine(line);
    switch (input.What) {
    case InputLine::Kind::Blank:
      // Here continue reads the next line, while break leaves only the switch and goes on to
      // record the event.
      continue;
    case InputLine::Kind::Invalid:
      std::fprintf(stderr, "kelmo: input line \"%s\": %s; skipped\n", PrintableText(line).c_str(),
                   PrintableText(input.Problem).c_str());
      continue;
    case InputLine::Kind::Shot:
      WriteShot(input.FileName);
      continue;
    case InputLine::Kind::Key:
      Driver.KeyDown(input.Key);
      break;
    case InputLine::Kind::Mouse:
      Driver.MouseDown(input.Button, input.X, input.Y);
      break;
    case InputLine::Kind::Close:
      Driver.CloseRequested();
      break;
    case InputLine::Kind::Expose:
      Driver.Exposed();
      break;
    }
    // Recorded after the handler has returned; the next wait prints it with the digest of the
    // canvas as it then is.
    LastLine = line;
    return true;
  }
  return false;
}

void Window::WriteShot(const std::string &fileName) const {
  const std::string header =
      "P6\n" + std::to_string(Screen.Width()) + " " + std::to_string(Screen.Height()) + "\n255\n";
  std::vector<std::uint8_t> bytes(header.begin(), header.end());
  bytes.reserve(header.size() + Screen.Pixels().size() * 3);
  for (std::uint32_t pixel : Screen.Pixels()) {
    // Red, green, blue, as PPM orders them; the pixel's top byte is left out.
    bytes.push_back(static_cast<std::uint8_t>(pixel >> 16));
    bytes.push_back(static_cast<std::uint8_t>(pixel >> 8));
    bytes.push_back(static_cast<std::uint8_t>(pixel));
  }
  // A shot that cannot be written is reported and the run goes on.
  try {
    posix::WriteRegularFile(fileName, bytes);
  } catch (const PlatformError &error) {
    std::fprintf(stderr, "kelmo: %s; no shot written\n", PrintableText(error.what()).c_str());
  }
}

double Window::NowMs() {
  using namespace std::chrono;
  // The steady clock never goes back, but its origin is arbitrary: only differences between two
  // readings mean something.
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

} // namespace kelmo::headless
