// Pictures on the desktop: the header checked by us, the pixels decoded by SDL.
#include "platform/bitmap.h"

#include "platform/bmp_header.h"
#include "platform/platform_error.h"

#include <SDL.h>

#include <memory>

namespace kelmo::platform {

namespace {
struct SurfaceFree {
  void operator()(SDL_Surface *surface) const { SDL_FreeSurface(surface); }
};
using SurfaceHandle = std::unique_ptr<SDL_Surface, SurfaceFree>;
} // namespace

void Bitmap::LoadFromFile(const std::string &fileName) {
  // SDL trusts the header's dimensions, so a broken or hostile file is
  // turned away before SDL allocates anything for it.
  BmpHeader header = CheckBmpHeader(fileName, MaxSide);

  SurfaceHandle loaded(SDL_LoadBMP(fileName.c_str()));
  if (!loaded)
    throw PlatformError(fileName, SDL_GetError());
  SurfaceHandle argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb)
    throw PlatformError(fileName, SDL_GetError());
  if (argb->w != header.Width || argb->h != header.Height)
    throw PlatformError(fileName, "picture size differs from its header");

  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(argb->w) * argb->h);
  SDL_LockSurface(argb.get());
  for (int y = 0; y < argb->h; ++y) {
    auto *row =
        reinterpret_cast<const std::uint32_t *>(static_cast<const std::uint8_t *>(argb->pixels) +
                                                static_cast<std::ptrdiff_t>(y) * argb->pitch);
    // The game's pictures are opaque, whatever a 32-bit file says about alpha.
    for (int x = 0; x < argb->w; ++x)
      pixels[static_cast<std::size_t>(y) * argb->w + x] = row[x] | 0xFF000000u;
  }
  SDL_UnlockSurface(argb.get());
  Assign(argb->w, argb->h, std::move(pixels));
}

} // namespace kelmo::platform
