#pragma once

#include <string>

namespace kelmo::assetgen {

// The file of a bold sans-serif face, found through fontconfig: Liberation
// Sans or DejaVu Sans when installed, else whatever bold sans the system
// offers. Throws std::runtime_error saying what to install when none exists.
std::string FindBoldSansFont();

} // namespace kelmo::assetgen
