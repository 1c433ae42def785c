#pragma once

#include <cstddef>
#include <cstdint>

namespace kelmo::platform {

// Copies a picture of width x height pixels (row by row, no gaps) into
// `target` at `scale` times its size, each pixel a sharp scale x scale
// block (nearest neighbour). `target` holds scale * height rows of
// `targetStride` pixels each, of which the first scale * width are written.
void ScalePixelsUp(const std::uint32_t *source, int width, int height, int scale,
                   std::uint32_t *target, std::size_t targetStride);

} // namespace kelmo::platform
