#include "os/x11/x11_image_painter.h"

#include "platform/drawing/pixel_scaling.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

namespace kelmo::platform {

struct X11ImagePainter::Parts {
  Display *Connection = nullptr;
  Window Target = 0;
  int Width = 0; // the pixels handed in
  int Height = 0;
  int Scale = 1;
  std::vector<std::uint32_t> Scaled; // without shared memory, when scaled
  GC Context = nullptr;
  XImage *Image = nullptr;
  XShmSegmentInfo Shared{};
  bool UsesShared = false;
};

namespace {
bool AttachFailed = false;
int NoteAttachFailure(Display *, XErrorEvent *) {
  AttachFailed = true;
  return 0;
}

// Shared memory works only with a server on this machine; the server says
// whether it could attach only by an error, caught here.
bool ShareImage(X11ImagePainter::Parts &parts, Visual *visual, int depth) {
  if (!XShmQueryExtension(parts.Connection))
    return false;
  XImage *image =
      XShmCreateImage(parts.Connection, visual, static_cast<unsigned>(depth), ZPixmap, nullptr,
                      &parts.Shared, static_cast<unsigned>(parts.Width * parts.Scale),
                      static_cast<unsigned>(parts.Height * parts.Scale));
  if (!image)
    return false;
  const std::size_t bytes = static_cast<std::size_t>(image->bytes_per_line) * image->height;
  parts.Shared.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (parts.Shared.shmid < 0) {
    XDestroyImage(image);
    return false;
  }
  parts.Shared.shmaddr = static_cast<char *>(shmat(parts.Shared.shmid, nullptr, 0));
  shmctl(parts.Shared.shmid, IPC_RMID, nullptr); // gone once both sides let go
  if (parts.Shared.shmaddr == reinterpret_cast<char *>(-1)) {
    XDestroyImage(image);
    return false;
  }
  image->data = parts.Shared.shmaddr;
  parts.Shared.readOnly = False;

  XSync(parts.Connection, False);
  AttachFailed = false;
  XErrorHandler previous = XSetErrorHandler(NoteAttachFailure);
  XShmAttach(parts.Connection, &parts.Shared);
  XSync(parts.Connection, False);
  XSetErrorHandler(previous);
  if (AttachFailed) {
    shmdt(parts.Shared.shmaddr);
    image->data = nullptr;
    XDestroyImage(image);
    return false;
  }
  parts.Image = image;
  parts.UsesShared = true;
  return true;
}
} // namespace

std::unique_ptr<X11ImagePainter> X11ImagePainter::ForWindow(Display *display, XID window, int width,
                                                            int height, int scale) {
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, window, &attributes))
    return nullptr;
  Visual *visual = attributes.visual;
  // Toolkits may prefer a DirectColor visual, with a colour map that maps
  // each channel to itself, as true colour does.
  const bool trueColours = visual->c_class == TrueColor || visual->c_class == DirectColor;
  if ((attributes.depth != 24 && attributes.depth != 32) || !trueColours ||
      visual->red_mask != 0xFF0000 || visual->green_mask != 0xFF00 || visual->blue_mask != 0xFF)
    return nullptr;

  auto parts = std::make_unique<Parts>();
  parts->Connection = display;
  parts->Target = window;
  parts->Width = width;
  parts->Height = height;
  parts->Scale = std::max(scale, 1);
  if (!ShareImage(*parts, visual, attributes.depth)) {
    // The image points at the caller's pixels (or, scaled, at its own copy)
    // only while it is sent.
    const int shownWidth = width * parts->Scale, shownHeight = height * parts->Scale;
    parts->Image = XCreateImage(display, visual, static_cast<unsigned>(attributes.depth), ZPixmap,
                                0, nullptr, static_cast<unsigned>(shownWidth),
                                static_cast<unsigned>(shownHeight), 32, shownWidth * 4);
    if (!parts->Image)
      return nullptr;
  }
  if (parts->Image->bits_per_pixel != 32) {
    X11ImagePainter discard(std::move(parts));
    return nullptr;
  }
  // The pixels are in this machine's byte order; Xlib converts them for a
  // server of the other order (shared memory only serves this machine).
  parts->Image->byte_order = parts->Image->bitmap_bit_order =
      (std::endian::native == std::endian::little) ? LSBFirst : MSBFirst;
  parts->Context = XCreateGC(display, window, 0, nullptr);
  // Black is 0 in this visual. Without a background the server would leave
  // whatever was on the screen in uncovered parts of the window.
  XSetWindowBackground(display, window, 0);
  XClearWindow(display, window);
  return std::unique_ptr<X11ImagePainter>(new X11ImagePainter(std::move(parts)));
}

X11ImagePainter::X11ImagePainter(std::unique_ptr<Parts> parts) : Inside(std::move(parts)) {}

X11ImagePainter::~X11ImagePainter() {
  Parts &parts = *Inside;
  if (parts.UsesShared) {
    XShmDetach(parts.Connection, &parts.Shared);
    XSync(parts.Connection, False);
    shmdt(parts.Shared.shmaddr);
  }
  if (parts.Image) {
    parts.Image->data = nullptr; // never Xlib's to free
    XDestroyImage(parts.Image);
  }
  if (parts.Context)
    XFreeGC(parts.Connection, parts.Context);
}

void X11ImagePainter::Paint(const std::uint32_t *pixels) {
  Parts &parts = *Inside;
  const auto width = static_cast<unsigned>(parts.Width * parts.Scale),
             height = static_cast<unsigned>(parts.Height * parts.Scale);
  if (parts.UsesShared) {
    if (parts.Scale == 1)
      std::memcpy(parts.Image->data, pixels, static_cast<std::size_t>(width) * height * 4);
    else
      ScalePixelsUp(pixels, parts.Width, parts.Height, parts.Scale,
                    reinterpret_cast<std::uint32_t *>(parts.Image->data),
                    static_cast<std::size_t>(parts.Image->bytes_per_line) / 4);
    XShmPutImage(parts.Connection, parts.Target, parts.Context, parts.Image, 0, 0, 0, 0, width,
                 height, False);
    // The server reads the shared pixels later; they must not change before.
    XSync(parts.Connection, False);
    return;
  }
  if (parts.Scale > 1) {
    parts.Scaled.resize(static_cast<std::size_t>(width) * height);
    ScalePixelsUp(pixels, parts.Width, parts.Height, parts.Scale, parts.Scaled.data(), width);
    pixels = parts.Scaled.data();
  }
  parts.Image->data = reinterpret_cast<char *>(const_cast<std::uint32_t *>(pixels));
  XPutImage(parts.Connection, parts.Target, parts.Context, parts.Image, 0, 0, 0, 0, width, height);
  parts.Image->data = nullptr;
  XFlush(parts.Connection);
}

} // namespace kelmo::platform
