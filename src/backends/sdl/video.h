#pragma once

namespace kelmo::sdl {

// SDL's video and events for as long as this object lives, set up for an
// ordinary desktop window rather than a full-screen game: the screensaver and
// the compositor carry on as usual, and a click that activates the window
// also counts as a click.
class Video {
public:
  Video();
  ~Video();
  Video(const Video &) = delete;
  Video &operator=(const Video &) = delete;
};

} // namespace kelmo::sdl
