/*
 * Quits SDL first, since std::exit does not return or unwind the stack.
 */
#include "backends/sdl/process_host.h"

#include <SDL.h>

#include <cstdlib>

namespace kelmo::sdl {

using namespace platform;

void ProcessHost::EndProcess(int status) {
  SDL_Quit();
  std::exit(status);
}

} // namespace kelmo::sdl
