#include "app/form.h"
#include "app/main_window.h"
#include "art/window_icon.h"
#include "narration/narrated_form.h"
#include "narration/spoken_language.h"
#include "platform/backend/chosen_backend.h"
#include "platform/backend/run_main_window.h"

#include <memory>

using namespace kelmo;

// The game on whichever backend this build was made for: the backend builds
// the window, the canvas, the sound and the clock, and the form plays on them;
// its narration speaks through the backend's speaker, in the player's language.
int main() {
  ChooseSpokenLanguage(ChosenBackend::PlayerLanguages());
  return platform::RunMainWindow(MainWindowSpec(), art::WindowIcon(),
                                 [](const FormServices &services, platform::Speaker &speaker) {
                                   return std::make_unique<NarratedForm>(services, speaker);
                                 });
}
