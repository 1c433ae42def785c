#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kelmo::testing {

// Writes a picture of 0xRRGGBB pixels, row by row, as a 24-bit BMP through
// SDL_SaveBMP.
void WriteBmp(const std::string &fileName, int width, int height,
              const std::vector<std::uint32_t> &pixels);

// Writes a 16-bit mono PCM WAV file of a tone lasting `seconds`.
void WriteWav(const std::string &fileName, double seconds = 0.1);

// Writes bytes as they stand.
void WriteBytes(const std::string &fileName, const std::string &bytes);
std::string ReadBytes(const std::string &fileName);

} // namespace kelmo::testing
