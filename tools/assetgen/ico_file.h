#pragma once

#include "art/image.h"

#include <string>
#include <vector>

namespace kelmo::assetgen {

// Writes a Windows icon file holding each image (square, at most 255 pixels
// on a side) as a 32-bit picture with alpha and the 1-bit mask that older
// Windows versions draw with.
void WriteIco(const std::string &path, const std::vector<art::Image> &images);

} // namespace kelmo::assetgen
