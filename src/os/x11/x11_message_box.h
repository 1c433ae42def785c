#pragma once

#include <string>
#include <sys/types.h>

// Xlib's own types, kept out of every other file.
typedef struct _XDisplay Display;
typedef unsigned long XID;

namespace kelmo::platform {

struct MessageBoxPicture;

// Where a window's inside lies on the screen, in the screen's pixels.
struct ScreenArea {
  int Left = 0, Top = 0, Width = 0, Height = 0;
};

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

  // Opens the box over the window `owner` of `display`, which covers
  // `ownerArea`: centred across it, a third of the height to spare above it.
  // False when there is no such window or no process can be started for the
  // box.
  bool Show(Display *display, XID owner, const ScreenArea &ownerArea, const std::string &title,
            const MessageBoxPicture &picture);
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
