#pragma once

#include <string>

namespace kelmo::sdl {

// Where the player's speech server listens, found as its own client library
// finds it: SPEECHD_ADDRESS ("unix_socket:PATH", or "unix_socket" for the
// usual place), else $XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock (without
// a runtime folder, the same under $XDG_CACHE_HOME or ~/.cache). An address
// the game cannot use (another method, a path that does not fit a socket
// address) gives no path and a one-line refusal naming it.
struct SpeechSocket {
  std::string Path;
  std::string Refusal; // empty when Path is usable
};

SpeechSocket FindSpeechSocket();

} // namespace kelmo::sdl
