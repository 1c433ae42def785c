#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kelmo::testing {

// Writes a picture of 0xRRGGBB pixels, row by row, as a 24-bit BMP with the
// plain 54-byte header, bottom row first, each row padded to four bytes.
void WriteBmp(const std::string &fileName, int width, int height,
              const std::vector<std::uint32_t> &pixels);

// Writes an 8-bit BMP whose pixels are indices into a palette of 0xRRGGBB
// colours, row by row.
void WritePalettedBmp(const std::string &fileName, int width, int height,
                      const std::vector<std::uint8_t> &indices,
                      const std::vector<std::uint32_t> &palette);

// Writes a 16-bit mono PCM WAV file of a tone lasting `seconds`.
void WriteWav(const std::string &fileName, double seconds = 0.1);

// A PCM WAV file of `frames` frames of a made-up signal, in any format its
// header can state, sensible or not.
std::string WavBytes(std::uint32_t rate, int bits, int channels, std::uint32_t frames);

// A run-length coded 8-bit BMP of the given size whose codes end the picture
// at once: about a kilobyte, however large the picture it stands for.
std::string RleBmpBytes(int width, int height);

// Something other than a regular file under `fileName`.
enum class SpecialFile { NamedPipe, Device, Socket, Folder };
void MakeSpecialFile(const std::string &fileName, SpecialFile kind);

// Writes bytes as they stand.
void WriteBytes(const std::string &fileName, const std::string &bytes);
std::string ReadBytes(const std::string &fileName);

} // namespace kelmo::testing
