#include "platform/backend/chosen_backend.h"
#include "platform/backend/game_session.h"
#include "platform/text/printable_text.h"

#include <cstdio>
#include <exception>

namespace kelmo::platform {

// The one assembly of the game, the same for every backend: the backend's
// pieces, the shared session around them with the form made on them, and
// the window opened on both; then the event loop until the form ends the
// process or the window's wait ends it. Only the set-up can throw to here
// (no display, no text renderer): it is said on the error stream, and in
// the backend's own way too, with status 1.
int RunMainWindow(const WindowSpec &windowSpec, const Bitmap &icon, const FormFactory &makeForm) {
  using Backend = ChosenBackend;
  try {
    Pieces<Backend> pieces(windowSpec);
    GameSession game({pieces.Screen, pieces.Sound, pieces.Reporter, pieces.Host, pieces.Voice},
                     makeForm);
    typename Backend::Window window(windowSpec, icon, pieces, game);
    game.Run(window);
  } catch (const std::exception &error) {
    std::fprintf(stderr, "kelmo: %s\n", PrintableText(error.what()).c_str());
    Backend::ShowSetUpFailure(error.what());
    return 1;
  }
  return 0;
}

} // namespace kelmo::platform
