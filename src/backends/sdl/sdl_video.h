#pragma once

namespace kelmo::sdl {

// SDL's video and events for as long as this object lives, set up for an
// ordinary desktop window rather than a full-screen game: the screensaver and
// the compositor carry on as usual, and a click that activates the window
// also counts as a click.
class SdlVideo {
public:
  SdlVideo();
  ~SdlVideo();
  SdlVideo(const SdlVideo &) = delete;
  SdlVideo &operator=(const SdlVideo &) = delete;
};

} // namespace kelmo::sdl
