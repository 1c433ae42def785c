#pragma once

#include "art/image.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kelmo::assetgen {

// An 8-bit RGBA PNG, its pixel data compressed with zlib: the page's icons
// are up to 512 pixels a side, the Windows icon's largest picture 256.
std::vector<std::uint8_t> PngBytes(const art::Image &image);

// Writes PngBytes(image) to the file.
void WritePng(const std::string &path, const art::Image &image);

} // namespace kelmo::assetgen
