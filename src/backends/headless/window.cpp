#include "backends/headless/window.h"

#include "backends/headless/backend.h"
#include "backends/headless/key_mapping.h"
#include "platform/drawing/canvas.h"
#include "platform/driver/form_driver.h"
#include "platform/driver/game_session.h"

#include <chrono>

namespace kelmo::platform {

HeadlessWindow::HeadlessWindow(Canvas &canvas, FormDriver &driver, std::FILE *input,
                               std::FILE *output)
    : Screen(canvas), Driver(driver), Input(input), Output(output) {}

HeadlessWindow::HeadlessWindow(const WindowSpec &, const Bitmap &,
                               Pieces<headless::Backend> &pieces, GameSession &game)
    : HeadlessWindow(pieces.Screen, game.Driver, stdin, stdout) {}

std::string HeadlessWindow::Digest(const Canvas &canvas) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (std::uint32_t pixel : canvas.Pixels())
    for (int shift = 0; shift < 32; shift += 8) {
      hash ^= (pixel >> shift) & 0xFF;
      hash *= 0x100000001b3u;
    }
  static const char Hex[] = "0123456789abcdef";
  std::string text(16, '0');
  for (int k = 15; k >= 0; --k, hash >>= 4)
    text[k] = Hex[hash & 0xF];
  return text;
}

bool HeadlessWindow::ReadLine(std::string &line, bool &tooLong) {
  line.clear();
  tooLong = false;
  int c = std::getc(Input);
  if (c == EOF)
    return false;
  for (; c != EOF && c != '\n'; c = std::getc(Input)) {
    if (line.size() < MaxLineLength)
      line += static_cast<char>(c);
    else
      tooLong = true;
  }
  if (!line.empty() && line.back() == '\r')
    line.pop_back();
  return true;
}

bool HeadlessWindow::WaitForEvents() {
  std::fprintf(Output, "%s %s\n", LastLine.c_str(), Digest(Screen).c_str());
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
      continue;
    case InputLine::Kind::Invalid:
      std::fprintf(stderr, "kelmo: input line \"%s\": %s; skipped\n", line.c_str(),
                   input.Problem.c_str());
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
    LastLine = line;
    return true;
  }
  return false;
}

double HeadlessWindow::NowMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

} // namespace kelmo::platform
