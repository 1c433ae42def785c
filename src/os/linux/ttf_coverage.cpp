/*
 * Renders a line with SDL_ttf and keeps only the alpha of each pixel, as tightly packed rows. Both
 * surfaces are owned by smart pointers, so each return frees them.
 */
#include "os/linux/ttf_coverage.h"

#include <SDL_ttf.h>

#include <cstddef>
#include <memory>

namespace kelmo::platform {

namespace {
struct SurfaceDeleter {
  void operator()(SDL_Surface *surface) const { SDL_FreeSurface(surface); }
};
} // namespace

TtfCoverage RenderTtfCoverage(TTF_Font *font, const std::string &line, std::string &error) {
  std::unique_ptr<SDL_Surface, SurfaceDeleter> rendered(
      TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255}));
  if (!rendered) {
    error = TTF_GetError();
    return {};
  }
  // A fixed 32-bit format puts alpha in the top eight bits, which the shift below relies on.
  std::unique_ptr<SDL_Surface, SurfaceDeleter> argb(
      SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb) {
    error = SDL_GetError();
    return {};
  }
  // The alpha of each white pixel is its coverage.
  TtfCoverage coverage{argb->w, argb->h, {}};
  coverage.Coverage.reserve(static_cast<std::size_t>(argb->w) * argb->h);
  for (int y = 0; y < argb->h; ++y) {
    // Rows are found by pitch, in bytes, because a surface row may be padded beyond its width; the
    // result has no such gaps.
    auto *row =
        reinterpret_cast<const std::uint32_t *>(static_cast<const std::uint8_t *>(argb->pixels) +
                                                static_cast<std::ptrdiff_t>(y) * argb->pitch);
    for (int x = 0; x < argb->w; ++x)
      coverage.Coverage.push_back(static_cast<std::uint8_t>(row[x] >> 24));
  }
  return coverage;
}

} // namespace kelmo::platform
