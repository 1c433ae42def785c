#include "os/x11/x11_message_box.h"

#include "os/x11/message_box_picture.h"
#include "os/x11/x11_image_painter.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <csignal>
#include <cstdio>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kelmo::platform {

namespace {
int IgnoreError(Display *, XErrorEvent *) {
  return 0;
}

int EndOnLostDisplay(Display *) {
  _exit(X11MessageBox::CannotShow);
}

// The box goes with the game, however the game ends.
void EndWithTheGame(pid_t game) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != game)
    _exit(0);
}

// A connection of the box's own. The error handlers the game's process set
// would reach into the game's connection.
Display *OpenOwnConnection(const std::string &displayName) {
  XSetErrorHandler(IgnoreError);
  XSetIOErrorHandler(EndOnLostDisplay);
  Display *display = XOpenDisplay(displayName.c_str());
  if (!display)
    _exit(X11MessageBox::CannotShow);
  return display;
}

void SetAtoms(Display *display, Window window, const char *property, const char *value) {
  Atom atom = XInternAtom(display, value, False);
  XChangeProperty(display, window, XInternAtom(display, property, False), XA_ATOM, 32,
                  PropModeReplace, reinterpret_cast<unsigned char *>(&atom), 1);
}

// The title, in Latin-1 and in UTF-8, and the class the desktop groups the
// box with the game by.
void NameBox(Display *display, Window window, const std::string &title) {
  XStoreName(display, window, title.c_str());
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                  XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                  reinterpret_cast<const unsigned char *>(title.c_str()),
                  static_cast<int>(title.size()));
  XClassHint classHint{const_cast<char *>("kelmo"), const_cast<char *>("Kelmo")};
  XSetClassHint(display, window, &classHint);
}

// A modal dialog of the game's window, which takes the keyboard; returns the
// atom the window manager's close request comes with.
Atom MakeModalDialog(Display *display, Window window, Window owner) {
  XSetTransientForHint(display, window, owner);
  SetAtoms(display, window, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_DIALOG");
  SetAtoms(display, window, "_NET_WM_STATE", "_NET_WM_STATE_MODAL");
  Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
  XSetWMProtocols(display, window, &deleteWindow, 1);
  XWMHints wmHints{};
  wmHints.flags = InputHint | StateHint;
  wmHints.input = True;
  wmHints.initial_state = NormalState;
  XSetWMHints(display, window, &wmHints);
  return deleteWindow;
}

// At (x, y), the picture's size and no other.
void FixPlaceAndSize(Display *display, Window window, int x, int y,
                     const MessageBoxPicture &picture) {
  XSizeHints sizeHints{};
  sizeHints.flags = USPosition | PMinSize | PMaxSize;
  sizeHints.x = x;
  sizeHints.y = y;
  sizeHints.min_width = sizeHints.max_width = picture.Width;
  sizeHints.min_height = sizeHints.max_height = picture.Height;
  XSetWMNormalHints(display, window, &sizeHints);
}

struct BoxWindow {
  Window Id;
  Atom DeleteWindow;
};

BoxWindow CreateBoxWindow(Display *display, Window owner, int x, int y, const std::string &title,
                          const MessageBoxPicture &picture) {
  const int screen = DefaultScreen(display);
  XSetWindowAttributes attributes{};
  attributes.event_mask = ExposureMask | KeyPressMask | ButtonPressMask | ButtonReleaseMask;
  Window window =
      XCreateWindow(display, RootWindow(display, screen), x, y,
                    static_cast<unsigned>(picture.Width), static_cast<unsigned>(picture.Height), 0,
                    CopyFromParent, InputOutput, CopyFromParent, CWEventMask, &attributes);
  NameBox(display, window, title);
  Atom deleteWindow = MakeModalDialog(display, window, owner);
  FixPlaceAndSize(display, window, x, y, picture);
  return {window, deleteWindow};
}

// How the player answers the box: a key that confirms or dismisses, a click
// that both starts and ends on the button, or the window manager's close.
class AnswerWatch {
public:
  AnswerWatch(const MessageBoxPicture &picture, Atom deleteWindow)
      : Picture(picture), DeleteWindow(deleteWindow) {}

  bool Answers(XEvent &event) {
    switch (event.type) {
    case KeyPress: {
      KeySym key = XLookupKeysym(&event.xkey, 0);
      return key == XK_Return || key == XK_KP_Enter || key == XK_Escape || key == XK_space;
    }
    case ButtonPress:
      PressedOnButton =
          event.xbutton.button == Button1 && Picture.OnButton(event.xbutton.x, event.xbutton.y);
      return false;
    case ButtonRelease: {
      const bool clicked = PressedOnButton && Picture.OnButton(event.xbutton.x, event.xbutton.y);
      PressedOnButton = false;
      return clicked;
    }
    case ClientMessage:
      return static_cast<Atom>(event.xclient.data.l[0]) == DeleteWindow;
    default:
      return false;
    }
  }

private:
  const MessageBoxPicture &Picture;
  Atom DeleteWindow;
  bool PressedOnButton = false;
};

// Shows the box until the player answers it, then ends the box's process.
[[noreturn]] void WaitForAnswer(Display *display, const BoxWindow &window,
                                const MessageBoxPicture &picture) {
  auto painter = X11ImagePainter::ForWindow(display, window.Id, picture.Width, picture.Height, 1);
  if (!painter)
    _exit(X11MessageBox::CannotShow);
  XMapRaised(display, window.Id);
  AnswerWatch answer(picture, window.DeleteWindow);
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == Expose && event.xexpose.count == 0)
      painter->Paint(picture.Pixels.data());
    if (answer.Answers(event))
      _exit(0);
  }
}

// What the box's process runs: its own connection to the display, a dialog
// window owned by the game's, and a loop until the player answers.
[[noreturn]] void RunBox(const std::string &displayName, Window owner, int x, int y,
                         const std::string &title, const MessageBoxPicture &picture, pid_t game) {
  EndWithTheGame(game);
  Display *display = OpenOwnConnection(displayName);
  WaitForAnswer(display, CreateBoxWindow(display, owner, x, y, title, picture), picture);
}
} // namespace

X11MessageBox::~X11MessageBox() {
  if (Child > 0) {
    kill(Child, SIGKILL);
    waitpid(Child, nullptr, 0);
  }
}

bool X11MessageBox::Show(Display *display, XID owner, const ScreenArea &ownerArea,
                         const std::string &title, const MessageBoxPicture &picture) {
  if (!display || !owner)
    return false;
  const std::string displayName = DisplayString(display);
  const int x = ownerArea.Left + (ownerArea.Width - picture.Width) / 2;
  const int y = ownerArea.Top + (ownerArea.Height - picture.Height) / 3;

  const pid_t game = getpid();
  std::fflush(nullptr); // nothing buffered is written twice
  pid_t child = fork();
  if (child < 0)
    return false;
  if (child == 0)
    RunBox(displayName, owner, x, y, title, picture, game);
  Child = child;
  return true;
}

bool X11MessageBox::Open() {
  if (Child <= 0)
    return false;
  int status = 0;
  pid_t ended = waitpid(Child, &status, WNOHANG);
  if (ended == 0)
    return true;
  ExitCode = ended == Child && WIFEXITED(status) ? WEXITSTATUS(status) : 0;
  Child = -1;
  return false;
}

} // namespace kelmo::platform
