#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kelmo::sdl {

// One reply of a speech server (SSIP), read as its bytes come: lines ending
// in CR LF, each a three-digit code of 100 or more, then '-' while more lines
// follow or ' ' on the last. Anything else, a line longer than LineLimit or
// more than LineCountLimit lines, is a reply the game does not take: the
// connection it came on is ended.
class SsipReply {
public:
  static constexpr std::size_t LineLimit = 1024; // bytes, CR LF included
  static constexpr std::size_t LineCountLimit = 16;

  enum class State { Incomplete, Complete, Bad };

  // Takes the next bytes of the reply; once Complete or Bad, it takes no more.
  // Bytes after the last line (the server speaking out of turn) are Bad.
  State Take(std::string_view bytes);

  State Current() const { return Now; }
  // The last line's code, once Complete.
  int Code() const { return FinalCode; }

private:
  State TakeLine(std::string_view line);

  State Now = State::Incomplete;
  std::string Pending; // bytes of a line not yet ended
  std::size_t Lines = 0;
  int FinalCode = 0;
};

} // namespace kelmo::sdl
