#pragma once

#include <array>
#include <string>

namespace kelmo {

// The files the sixteen pictures are read from, picture `number` from entry
// `number`: kelmo00.bmp to kelmo15.bmp, the number in two digits. The
// build reads the names from this list (cmake/game_files.cmake), as it reads
// the cues' from theirs.
inline constexpr std::array<const char *, 16> PictureFiles = {
    "kelmo00.bmp", "kelmo01.bmp", "kelmo02.bmp", "kelmo03.bmp", "kelmo04.bmp", "kelmo05.bmp",
    "kelmo06.bmp", "kelmo07.bmp", "kelmo08.bmp", "kelmo09.bmp", "kelmo10.bmp", "kelmo11.bmp",
    "kelmo12.bmp", "kelmo13.bmp", "kelmo14.bmp", "kelmo15.bmp",
};

inline std::string PictureFileName(int number) {
  return PictureFiles[static_cast<std::size_t>(number)];
}

} // namespace kelmo
