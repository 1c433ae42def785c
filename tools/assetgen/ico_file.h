#pragma once

#include "art/image.h"

#include <string>
#include <vector>

namespace kelmo::assetgen {

// Writes a Windows icon file holding each image (square, at most 256 pixels
// on a side): up to 255 pixels as a 32-bit picture with alpha and the 1-bit
// mask that older Windows versions draw with, at 256 pixels (Explorer's large
// views) as a PNG, which Windows reads in icons from Vista on.
void WriteIco(const std::string &path, const std::vector<art::Image> &images);

} // namespace kelmo::assetgen
