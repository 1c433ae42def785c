#include "narration/spoken_language.h"

namespace kelmo {

// Every sentence is English for now.
std::string SpokenLanguage() {
  return "en";
}

} // namespace kelmo
