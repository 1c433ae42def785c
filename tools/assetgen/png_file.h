#pragma once

#include "art/image.h"

#include <string>

namespace kelmo::assetgen {

// Writes an 8-bit RGBA PNG. The pixel data goes into stored (uncompressed)
// deflate blocks: the icon is tiny, and this needs no compression library.
void WritePng(const std::string &path, const art::Image &image);

} // namespace kelmo::assetgen
