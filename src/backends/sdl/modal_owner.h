#pragma once

struct SDL_Window;

namespace kelmo::sdl {

// The window a modal box belongs to. While the box waits for the player the
// window keeps its picture and answers the desktop, as the owner of a modal
// box does; input to the game waits in the queue until the box is answered.
class ModalOwner {
public:
  virtual ~ModalOwner() = default;
  virtual SDL_Window *Handle() const = 0;
  // Called over and over while the box is open; waits a little each time.
  virtual void KeepAliveWhileModal() = 0;
};

} // namespace kelmo::sdl
