#pragma once

#include <cstdint>
#include <memory>

// Xlib's own types, kept out of every other file.
typedef struct _XDisplay Display;
typedef unsigned long XID;

namespace kelmo::platform {

// Puts pixels of 0xFFRRGGBB into an X11 window at its top-left corner, each
// pixel a sharp scale x scale block, through shared memory when the X server
// offers it. The window's background is made black, so the server itself
// fills whatever lies beyond the picture: a window of any size costs no more
// than the scaled picture.
class X11ImagePainter {
public:
  // Nothing when the window's visual is not 24-bit true (or direct) colour
  // with the pixels' channel layout.
  static std::unique_ptr<X11ImagePainter> ForWindow(Display *display, XID window, int width,
                                                    int height, int scale);
  ~X11ImagePainter();
  X11ImagePainter(const X11ImagePainter &) = delete;
  X11ImagePainter &operator=(const X11ImagePainter &) = delete;

  // Copies `pixels` (width x height, row by row) into the window, scaled.
  void Paint(const std::uint32_t *pixels);

  struct Parts; // Xlib's image and its shared memory

private:
  explicit X11ImagePainter(std::unique_ptr<Parts> parts);
  std::unique_ptr<Parts> Inside;
};

} // namespace kelmo::platform
