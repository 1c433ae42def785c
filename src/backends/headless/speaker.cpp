#include "backends/headless/speaker.h"

namespace kelmo::headless {

// Both urgencies are a line alike: a text stream has nothing to interrupt.
// A line break inside a sentence would start a line of another kind, so it
// goes out as a space.
void Speaker::Say(const std::string &sentence, platform::Urgency) {
  if (!Listening())
    return;
  std::string line = sentence;
  for (char &c : line)
    if (c == '\n' || c == '\r')
      c = ' ';
  std::fprintf(Output, "say %s\n", line.c_str());
}

} // namespace kelmo::headless
