/*
 * Gathers the bytes of one server reply into lines and judges each line as it ends, however the
 * bytes were split between reads. Take cuts the lines and keeps an unfinished one in Pending;
 * TakeLine checks its form and decides whether the reply goes on.
 */
#include "backends/sdl/ssip_reply.h"

namespace kelmo::sdl {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

} // namespace

SsipReply::State SsipReply::Take(std::string_view bytes) {
  while (Now == State::Incomplete && !bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    const std::size_t taken = end == std::string_view::npos ? bytes.size() : end + 1;
    // Checked before appending, so Pending cannot outgrow the limit even if no line end ever
    // comes.
    if (Pending.size() + taken > LineLimit)
      return Now = State::Bad;
    Pending.append(bytes.substr(0, taken));
    bytes.remove_prefix(taken);
    if (end == std::string_view::npos)
      break;
    std::string line;
    line.swap(Pending);
    Now = TakeLine(line);
  }
  if (Now == State::Complete && !bytes.empty())
    Now = State::Bad;
  return Now;
}

// Six bytes is the shortest line: three digits, a separator and CR LF. Testing this first keeps
// the indexes below in range.
SsipReply::State SsipReply::TakeLine(std::string_view line) {
  // "225-21\r\n", "225 OK MESSAGE QUEUED\r\n"
  if (++Lines > LineCountLimit || line.size() < 6 || line.substr(line.size() - 2) != "\r\n")
    return State::Bad;
  if (!IsDigit(line[0]) || !IsDigit(line[1]) || !IsDigit(line[2]) || line[0] == '0')
    return State::Bad;
  if (line[3] == '-')
    return State::Incomplete;
  if (line[3] != ' ')
    return State::Bad;
  // '2', '2', '5' give 200 + 20 + 5 = 225.
  FinalCode = (line[0] - '0') * 100 + (line[1] - '0') * 10 + (line[2] - '0');
  return State::Complete;
}

} // namespace kelmo::sdl
