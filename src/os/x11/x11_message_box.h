#pragma once

#include <string>
#include <sys/types.h>

struct SDL_Window;

namespace kelmo::platform {

struct MessageBoxPicture;

// An error box shown by a child process of its own, over the game's window
// and owned by it (a transient, modal dialog), so that the game's process
// stays free to keep its window painted and answering the desktop while the
// box waits. The child ends when the box is answered, and never outlives the
// game: it dies with the game's process and with this object.
class X11MessageBox {
public:
  X11MessageBox() = default;
  ~X11MessageBox();
  X11MessageBox(const X11MessageBox &) = delete;
  X11MessageBox &operator=(const X11MessageBox &) = delete;

  // Opens the box over `owner`, centred on it; false when `owner` is not an
  // X11 window or no process can be started for the box.
  bool Show(SDL_Window *owner, const std::string &title, const MessageBoxPicture &picture);
  // Whether the box still waits for the player. Returns at once.
  bool Open();
  // Whether the box's process found no display or no visual to show it on.
  bool Failed() const { return ExitCode == CannotShow; }

  static constexpr int CannotShow = 1;

private:
  pid_t Child = -1;
  int ExitCode = 0;
};

} // namespace kelmo::platform
