#pragma once

#include "platform/bmp_header.h"

#include <string>

namespace kelmo::platform {

class Bitmap;

// Decodes a picture file read into memory, its headers already checked, with
// SDL into `picture` (0xFFRRGGBB pixels). Throws PlatformError naming the
// file when SDL cannot decode it; `picture` then stays as it was.
void DecodeBmp(const std::string &fileName, BmpFile file, Bitmap &picture);

} // namespace kelmo::platform
