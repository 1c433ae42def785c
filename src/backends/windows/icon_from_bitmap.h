#pragma once

#include "backends/windows/windows_api.h"

namespace kelmo::platform {
class Bitmap;
} // namespace kelmo::platform

namespace kelmo::windows {

// The program's icon in its resources, at the given size; null when the
// program has none.
HICON ResourceIcon(int side);

// An icon made from a picture of 0xAARRGGBB pixels, its alpha kept; null for
// an empty picture. The caller destroys it with DestroyIcon.
HICON IconFromBitmap(const platform::Bitmap &picture);

// The number of the program's icon in its resources (kelmo.rc).
inline constexpr int ProgramIconResource = 1;

} // namespace kelmo::windows
