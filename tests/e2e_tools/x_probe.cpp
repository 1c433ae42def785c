// What the end-to-end scripts ask of the X server beyond xdotool: a window
// manager's ping, a window manager's close request, and a window passing over
// another.
//
//   x_probe ping <window> <count>   sends _NET_WM_PING <count> times; prints
//                                   how many were answered within 2 s each
//   x_probe close <window>          asks the window to close (WM_DELETE_WINDOW)
//   x_probe cover <window> <ms>     maps a white window over it, then takes it
//                                   away again after <ms> milliseconds
//   x_probe change <window> <x> <y> watches the window's pixel (x, y) and
//                                   prints the milliseconds until it first
//                                   changes (at most 120 s; exit 1 if never)
//   x_probe shown <window>          waits until the window shows anything
//                                   but black (at most 120 s; exit 1 if never)
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <thread>

namespace {

Atom AtomNamed(Display *display, const char *name) {
  return XInternAtom(display, name, False);
}

void SendProtocol(Display *display, Window window, const char *protocol, long data) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = AtomNamed(display, "WM_PROTOCOLS");
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(AtomNamed(display, protocol));
  event.xclient.data.l[1] = data;
  event.xclient.data.l[2] = static_cast<long>(window);
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
}

// Waits for the answer to ping `stamp`: the client sends the message back to
// the root window.
bool Answered(Display *display, Window window, long stamp) {
  const Atom ping = AtomNamed(display, "_NET_WM_PING");
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (std::chrono::steady_clock::now() < deadline) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == ClientMessage && static_cast<Atom>(event.xclient.data.l[0]) == ping &&
          event.xclient.data.l[1] == stamp &&
          static_cast<Window>(event.xclient.data.l[2]) == window)
        return true;
    }
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, 20);
  }
  return false;
}

int Ping(Display *display, Window window, int count) {
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  int answered = 0;
  for (long stamp = 1; stamp <= count; ++stamp) {
    SendProtocol(display, window, "_NET_WM_PING", stamp);
    answered += Answered(display, window, stamp);
  }
  std::printf("%d\n", answered);
  return 0;
}

int Cover(Display *display, Window window, int milliseconds) {
  XWindowAttributes target{};
  Window child = 0;
  int x = 0, y = 0;
  if (!XGetWindowAttributes(display, window, &target) ||
      !XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child))
    return 1;
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  attributes.background_pixel = WhitePixel(display, DefaultScreen(display));
  Window cover =
      XCreateWindow(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(target.width),
                    static_cast<unsigned>(target.height), 0, CopyFromParent, InputOutput,
                    CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
  XMapRaised(display, cover);
  XSync(display, False);
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  XDestroyWindow(display, cover);
  XSync(display, False);
  return 0;
}

unsigned long PixelAt(Display *display, Window window, int x, int y) {
  XImage *image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image)
    return ~0ul;
  unsigned long pixel = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  return pixel;
}

// Timing a change by polling a single pixel every few milliseconds: finer
// than screenshots, which take a large part of a second each.
int Change(Display *display, Window window, int x, int y) {
  auto start = std::chrono::steady_clock::now();
  const unsigned long first = PixelAt(display, window, x, y);
  while (std::chrono::steady_clock::now() - start < std::chrono::seconds(120)) {
    if (PixelAt(display, window, x, y) != first) {
      auto elapsed = std::chrono::steady_clock::now() - start;
      std::printf("%lld\n",
                  static_cast<long long>(
                      std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()));
      return 0;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
  }
  return 1;
}

bool AnythingButBlack(Display *display, Window window) {
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, window, &attributes))
    return false;
  XImage *image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (!image)
    return false;
  bool found = false;
  for (int y = 0; y < attributes.height && !found; ++y)
    for (int x = 0; x < attributes.width && !found; ++x)
      found = (XGetPixel(image, x, y) & 0xFFFFFF) != 0;
  XDestroyImage(image);
  return found;
}

int Shown(Display *display, Window window) {
  auto start = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - start < std::chrono::seconds(120)) {
    if (AnythingButBlack(display, window))
      return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return 1;
}

} // namespace

int main(int argc, char **argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: x_probe ping|close|cover|change|shown <window> [count|ms|x y]\n");
    return 2;
  }
  Display *display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "x_probe: no display\n");
    return 2;
  }
  const Window window = std::strtoul(argv[2], nullptr, 0);
  const int number = argc > 3 ? std::atoi(argv[3]) : 1;
  int status = 2;
  if (std::strcmp(argv[1], "ping") == 0) {
    status = Ping(display, window, number);
  } else if (std::strcmp(argv[1], "close") == 0) {
    SendProtocol(display, window, "WM_DELETE_WINDOW", CurrentTime);
    status = 0;
  } else if (std::strcmp(argv[1], "cover") == 0) {
    status = Cover(display, window, number);
  } else if (std::strcmp(argv[1], "change") == 0 && argc > 4) {
    status = Change(display, window, number, std::atoi(argv[4]));
  } else if (std::strcmp(argv[1], "shown") == 0) {
    status = Shown(display, window);
  }
  XCloseDisplay(display);
  return status;
}
