#pragma once

#include "support/temp_dir.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kelmo::testing {

// A 5 x 3 picture of 0xRRGGBB pixels: the odd width gives its rows padding
// in the file.
inline constexpr int PatternWidth = 5, PatternHeight = 3;
std::vector<std::uint32_t> Pattern();

// Picture files, good and broken, for every backend's picture loader. A file
// that loads holds the pattern.
struct BmpCase {
  const char *Name;
  std::function<std::optional<std::string>(const TempDir &)> Contents; // nothing: no file
  bool Loads;
};
const std::vector<BmpCase> &BmpCases();

} // namespace kelmo::testing
