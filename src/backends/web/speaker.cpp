#include "backends/web/speaker.h"

#include "backends/web/page.h"
#include "narration/spoken_language.h"

namespace kelmo::web {

Speaker::Speaker(platform::NarrationSetting setting)
    : Speaking(setting != platform::NarrationSetting::Off) {
  kelmo_narration_start(Speaking ? 1 : 0, SpokenLanguage().c_str());
}

void Speaker::Say(const std::string &sentence, platform::Urgency urgency) {
  if (Speaking && !sentence.empty())
    kelmo_say(sentence.c_str(), urgency == platform::Urgency::Assertive ? 1 : 0);
}

// The names cross as one text, a line each: 81 calls into the page would
// cost more than the one.
void Speaker::ShowBoard(const std::vector<std::string> &cellNames, int cursorIndex) {
  if (!Speaking)
    return;
  std::string lines;
  for (const std::string &name : cellNames) {
    lines += name;
    lines += '\n';
  }
  kelmo_show_board(lines.c_str(), cursorIndex);
}

} // namespace kelmo::web
