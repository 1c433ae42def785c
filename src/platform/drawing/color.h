#pragma once

#include <cstdint>

namespace kelmo::platform {

// A colour as 0xRRGGBB; pixels are stored as 0xFFRRGGBB.
using Color = std::uint32_t;

inline constexpr Color clBlack = 0x000000;
inline constexpr Color clWhite = 0xFFFFFF;
inline constexpr Color clPurple = 0x800080;
inline constexpr Color clYellow = 0xFFFF00;

inline constexpr std::uint32_t OpaquePixel(Color color) {
  return 0xFF000000u | color;
}

} // namespace kelmo::platform
