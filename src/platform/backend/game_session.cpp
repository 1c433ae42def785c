#include "platform/backend/game_session.h"

#include "platform/driver/form_events.h"
#include "platform/driver/form_services.h"

namespace kelmo::platform {

// The form is made with the driver as its stall watch, before any window
// exists, as the driver expects.
GameSession::GameSession(const BackendPieces &pieces, const FormFactory &makeForm)
    : Player(pieces.Sound, pieces.Reporter), Driver(pieces.Screen, pieces.Reporter, pieces.Host),
      Form(makeForm(FormServices{pieces.Screen, Player, Time, Random, pieces.Host, Driver},
                    pieces.Voice)) {}

void GameSession::Run(WindowPort &window) {
  Time.SetHeartbeat(&Driver);
  Driver.Connect(*Form, window, &Player);
  Driver.Start();
  Driver.Run();
}

} // namespace kelmo::platform
