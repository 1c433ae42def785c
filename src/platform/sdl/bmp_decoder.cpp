#include "platform/sdl/bmp_decoder.h"

#include "platform/bitmap.h"
#include "platform/platform_error.h"

#include <SDL.h>

#include <memory>
#include <vector>

namespace kelmo::platform {

namespace {
struct SurfaceFree {
  void operator()(SDL_Surface *surface) const { SDL_FreeSurface(surface); }
};
using SurfaceHandle = std::unique_ptr<SDL_Surface, SurfaceFree>;
} // namespace

void DecodeBmp(const std::string &fileName, BmpFile file, Bitmap &picture) {
  // SDL reads from the bytes in memory and never opens the file itself, so
  // what was checked is what is decoded.
  SDL_RWops *source = SDL_RWFromConstMem(file.Bytes.data(), static_cast<int>(file.Bytes.size()));
  if (!source)
    throw PlatformError(fileName, SDL_GetError());
  SurfaceHandle loaded(SDL_LoadBMP_RW(source, 1));
  if (!loaded)
    throw PlatformError(fileName, SDL_GetError());
  file.Bytes = {}; // decoded: the file's bytes are no longer needed
  if (loaded->w != file.Header.Width || loaded->h != file.Header.Height)
    throw PlatformError(fileName, "picture size differs from its header");

  // Blitting straight into the pixels the bitmap keeps spares a second
  // full-size copy of the picture.
  const int width = loaded->w, height = loaded->h;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  SurfaceHandle target(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32,
                                                          width * 4, SDL_PIXELFORMAT_ARGB8888));
  if (!target)
    throw PlatformError(fileName, SDL_GetError());
  SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(loaded.get(), nullptr, target.get(), nullptr) != 0)
    throw PlatformError(fileName, SDL_GetError());
  target.reset();
  loaded.reset();
  // The game's pictures are opaque, whatever a 32-bit file says about alpha.
  for (std::uint32_t &pixel : pixels)
    pixel |= 0xFF000000u;
  picture.Assign(width, height, std::move(pixels));
}

} // namespace kelmo::platform
