#pragma once

#include "art/image.h"

#include <string>

namespace kelmo::assetgen {

// Writes an 8-bit RGBA PNG, its pixel data compressed with zlib: the page's
// icons are up to 512 pixels a side.
void WritePng(const std::string &path, const art::Image &image);

} // namespace kelmo::assetgen
