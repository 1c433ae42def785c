#pragma once

#include "backends/web/play_news.h"

#include <string>

extern "C" {
// Says a sentence in the page's live region, for a screen reader to read
// out when the player pauses (kelmo_news.js).
void kelmo_announce(const char *sentence);
}

namespace kelmo::platform {

// The page's one account of play in words, fed by what the backend sees
// pass: the texts drawn, the cues opened, the errors reported.
PlayNews &PageNews();

// Hands a sentence of PageNews to the live region; an empty one is no news.
void Announce(const std::string &sentence);

} // namespace kelmo::platform
