/*
 * Shows the canvas by one of two paths, chosen once in the constructor. With an X11 painter the
 * canvas pixels go straight to it; otherwise they are enlarged if needed, copied to SDL's window
 * surface and pushed to the screen. The second path remembers the last surface and its size, to
 * tell when the window needs a full redraw.
 */
#include "backends/sdl/presenter.h"

#include "backends/sdl/x11_handles.h"
#include "os/x11/x11_image_painter.h"
#include "platform/drawing/canvas.h"
#include "platform/drawing/pixel_scaling.h"
#include "platform/errors/platform_error.h"

#include <SDL.h>

#include <algorithm>

namespace kelmo::sdl {

using namespace platform;

namespace {
std::unique_ptr<X11ImagePainter> PainterFor(SDL_Window *window, const Canvas &canvas, int scale) {
  std::optional<X11Handles> x11 = X11HandlesOf(window);
  if (!x11)
    return nullptr;
  return X11ImagePainter::ForWindow(x11->Connection, x11->Window, canvas.Width(), canvas.Height(),
                                    scale);
}
} // namespace

Presenter::Presenter(SDL_Window *window, Canvas &canvas, int scale)
    : Window(window), Source(canvas), Painter(PainterFor(window, canvas, scale)),
      Scale(std::max(scale, 1)) {
  // The canvas never changes size, so its pixels stay where they are.
  auto *pixels = const_cast<std::uint32_t *>(canvas.Pixels().data());
  // The surface borrows the canvas's memory, so the canvas must outlive it. A row is width * 4
  // bytes, one 32-bit value per pixel.
  SourceSurface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, canvas.Width(), canvas.Height(), 32,
                                                     canvas.Width() * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!SourceSurface)
    throw PlatformError("", std::string("cannot show the canvas: ") + SDL_GetError());
  SDL_SetSurfaceBlendMode(SourceSurface, SDL_BLENDMODE_NONE);
  // The painter was given the scale itself, and at scale 1 the wrapped canvas can be copied
  // directly.
  if (Painter || Scale == 1)
    return;
  ScaledSurface = SDL_CreateRGBSurfaceWithFormat(0, canvas.Width() * Scale, canvas.Height() * Scale,
                                                 32, SDL_PIXELFORMAT_ARGB8888);
  if (!ScaledSurface) {
    // The destructor does not run when a constructor throws, so the first surface is freed here.
    SDL_FreeSurface(SourceSurface);
    throw PlatformError("", std::string("cannot show the canvas: ") + SDL_GetError());
  }
  SDL_SetSurfaceBlendMode(ScaledSurface, SDL_BLENDMODE_NONE);
}

Presenter::~Presenter() {
  SDL_FreeSurface(ScaledSurface);
  SDL_FreeSurface(SourceSurface);
}

void Presenter::Present(bool always) {
  bool drawn = Source.TakeChanges();
  if (!Painter) {
    PresentThroughSurface(drawn, always);
    return;
  }
  if (drawn || always)
    Painter->Paint(Source.Pixels().data());
}

void Presenter::PresentThroughSurface(bool drawn, bool always) {
  SDL_Surface *target = SDL_GetWindowSurface(Window);
  if (!target) {
    LastTarget = nullptr; // try again in full next time
    return;
  }
  // The size is compared as well as the pointer, since a new surface may land at the old one's
  // address.
  bool remade = target != LastTarget || target->w != LastWidth || target->h != LastHeight;
  if (!drawn && !remade && !always)
    return;
  // Later copies cover the same top-left area, so the black around it needs painting only once per
  // surface.
  if (remade)
    SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
  SDL_Surface *shown = SourceSurface;
  if (ScaledSurface) {
    // SDL's pitch counts bytes; divided by 4 it gives the row length in pixels.
    ScalePixelsUp(Source.Pixels().data(), Source.Width(), Source.Height(), Scale,
                  static_cast<std::uint32_t *>(ScaledSurface->pixels),
                  static_cast<std::size_t>(ScaledSurface->pitch) / 4);
    shown = ScaledSurface;
  }
  // SDL clips the copy when the window is smaller than the picture.
  SDL_Rect place{0, 0, shown->w, shown->h};
  SDL_BlitSurface(shown, nullptr, target, &place);
  SDL_UpdateWindowSurface(Window);
  LastTarget = target;
  LastWidth = target->w;
  LastHeight = target->h;
}

} // namespace kelmo::sdl
