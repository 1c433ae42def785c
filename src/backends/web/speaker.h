#pragma once

#include "platform/services/narration_setting.h"
#include "platform/services/speaker.h"

namespace kelmo::web {

// The speaker's duty (speaker.h) on the page: sentences go to the page's
// live regions (polite for play, assertive for the end of the game and a
// file not loaded), and the board to an accessible 9 by 9 grid that a
// screen reader's table commands read without moving the cursor frame
// (kelmo_news.js). Both are on unless the page's address says
// ?narration=off; without a screen reader they are silent.
class Speaker : public platform::Speaker {
public:
  Speaker() : Speaker(platform::NarrationSettingFromEnvironment()) {}
  explicit Speaker(platform::NarrationSetting setting);

  bool Listening() const override { return Speaking; }
  void Say(const std::string &sentence, platform::Urgency urgency) override;
  void ShowBoard(const std::vector<std::string> &cellNames, int cursorIndex) override;

private:
  bool Speaking;
};

} // namespace kelmo::web
