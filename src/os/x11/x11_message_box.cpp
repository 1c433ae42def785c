#include "os/x11/x11_message_box.h"

#include "os/x11/message_box_picture.h"
#include "os/x11/x11_image_painter.h"

#include <SDL.h>
#include <SDL_syswm.h>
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

void SetAtoms(Display *display, Window window, const char *property, const char *value) {
  Atom atom = XInternAtom(display, value, False);
  XChangeProperty(display, window, XInternAtom(display, property, False), XA_ATOM, 32,
                  PropModeReplace, reinterpret_cast<unsigned char *>(&atom), 1);
}

// What the box's process runs: its own connection to the display, a dialog
// window owned by the game's, and a loop until the player answers.
[[noreturn]] void RunBox(const std::string &displayName, Window owner, int x, int y,
                         const std::string &title, const MessageBoxPicture &picture, pid_t game) {
  // The box goes with the game, however the game ends.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != game)
    _exit(0);
  // The handlers inherited from SDL would reach into the game's connection.
  XSetErrorHandler(IgnoreError);
  XSetIOErrorHandler(EndOnLostDisplay);
  Display *display = XOpenDisplay(displayName.c_str());
  if (!display)
    _exit(X11MessageBox::CannotShow);

  const int screen = DefaultScreen(display);
  XSetWindowAttributes attributes{};
  attributes.event_mask = ExposureMask | KeyPressMask | ButtonPressMask | ButtonReleaseMask;
  Window window =
      XCreateWindow(display, RootWindow(display, screen), x, y,
                    static_cast<unsigned>(picture.Width), static_cast<unsigned>(picture.Height), 0,
                    CopyFromParent, InputOutput, CopyFromParent, CWEventMask, &attributes);

  XStoreName(display, window, title.c_str());
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                  XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                  reinterpret_cast<const unsigned char *>(title.c_str()),
                  static_cast<int>(title.size()));
  XClassHint classHint{const_cast<char *>("kelmo"), const_cast<char *>("Kelmo")};
  XSetClassHint(display, window, &classHint);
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
  XSizeHints sizeHints{};
  sizeHints.flags = USPosition | PMinSize | PMaxSize;
  sizeHints.x = x;
  sizeHints.y = y;
  sizeHints.min_width = sizeHints.max_width = picture.Width;
  sizeHints.min_height = sizeHints.max_height = picture.Height;
  XSetWMNormalHints(display, window, &sizeHints);

  auto painter = X11ImagePainter::ForWindow(display, window, picture.Width, picture.Height, 1);
  if (!painter)
    _exit(X11MessageBox::CannotShow);
  XMapRaised(display, window);

  bool pressedOnButton = false;
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    switch (event.type) {
    case Expose:
      if (event.xexpose.count == 0)
        painter->Paint(picture.Pixels.data());
      break;
    case KeyPress: {
      KeySym key = XLookupKeysym(&event.xkey, 0);
      if (key == XK_Return || key == XK_KP_Enter || key == XK_Escape || key == XK_space)
        _exit(0);
      break;
    }
    case ButtonPress:
      pressedOnButton =
          event.xbutton.button == Button1 && picture.OnButton(event.xbutton.x, event.xbutton.y);
      break;
    case ButtonRelease:
      if (pressedOnButton && picture.OnButton(event.xbutton.x, event.xbutton.y))
        _exit(0);
      pressedOnButton = false;
      break;
    case ClientMessage:
      if (static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow)
        _exit(0);
      break;
    default:
      break;
    }
  }
}
} // namespace

X11MessageBox::~X11MessageBox() {
  if (Child > 0) {
    kill(Child, SIGKILL);
    waitpid(Child, nullptr, 0);
  }
}

bool X11MessageBox::Show(SDL_Window *owner, const std::string &title,
                         const MessageBoxPicture &picture) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!owner || !SDL_GetWindowWMInfo(owner, &info) || info.subsystem != SDL_SYSWM_X11)
    return false;
  const std::string displayName = DisplayString(info.info.x11.display);
  const Window ownerWindow = info.info.x11.window;
  int left = 0, top = 0, width = 0, height = 0;
  SDL_GetWindowPosition(owner, &left, &top);
  SDL_GetWindowSize(owner, &width, &height);
  const int x = left + (width - picture.Width) / 2, y = top + (height - picture.Height) / 3;

  const pid_t game = getpid();
  std::fflush(nullptr); // nothing buffered is written twice
  pid_t child = fork();
  if (child < 0)
    return false;
  if (child == 0)
    RunBox(displayName, ownerWindow, x, y, title, picture, game);
  Child = child;
  return true;
#else
  (void)owner;
  (void)title;
  (void)picture;
  return false;
#endif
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
