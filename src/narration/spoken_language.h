#pragma once

#include <string>

namespace kelmo {

// The language the narration's sentences are in, as a BCP 47 tag ("en",
// "fr"), for a speech server or a page to read them by that language's
// rules. Chosen once, from the player's settings, before the first sentence.
std::string SpokenLanguage();

} // namespace kelmo
