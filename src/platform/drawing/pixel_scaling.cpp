/*
 * Enlarges a picture by repeating pixels, building one target row per source row and duplicating
 * it downwards; target pixels beyond the scaled width keep their values.
 */
#include "platform/drawing/pixel_scaling.h"

#include <algorithm>

namespace kelmo::platform {

void ScalePixelsUp(const std::uint32_t *source, int width, int height, int scale,
                   std::uint32_t *target, std::size_t targetStride) {
  if (width <= 0 || height <= 0 || scale <= 0)
    return;
  const auto k = static_cast<std::size_t>(scale), w = static_cast<std::size_t>(width);
  for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
    const std::uint32_t *row = source + y * w;
    // At scale 3, source row 2 starts at target row 6.
    std::uint32_t *first = target + y * k * targetStride;
    for (std::size_t x = 0; x < w; ++x)
      std::fill_n(first + x * k, k, row[x]);
    // The other rows of the block are copies of its first.
    for (std::size_t copy = 1; copy < k; ++copy)
      std::copy_n(first, w * k, first + copy * targetStride);
  }
}

} // namespace kelmo::platform
