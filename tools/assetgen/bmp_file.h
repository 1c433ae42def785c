#pragma once

#include "art/image.h"

#include <string>

namespace kelmo::assetgen {

// Writes an uncompressed 24-bit BMP, bottom-up, with the plain 54-byte
// header every loader knows. Transparent parts come out black, the colour
// of the window behind the pictures.
void WriteBmp(const std::string &path, const art::Image &image);

} // namespace kelmo::assetgen
