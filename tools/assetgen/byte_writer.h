#pragma once

#include "platform/media/little_endian.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kelmo::assetgen {

// Bytes of a file being built, with the numbers the picture and sound
// formats need: little-endian ones written as the game reads them back, and
// the big-endian ones of PNG.
struct ByteWriter {
  void U8(std::uint8_t value) { Bytes.push_back(value); }
  void U16LE(std::uint16_t value) { platform::AppendLe16(Bytes, value); }
  void U32LE(std::uint32_t value) { platform::AppendLe32(Bytes, value); }
  void U32BE(std::uint32_t value);
  void Text(const char *text);
  void Append(const std::vector<std::uint8_t> &more);

  // Throws std::runtime_error naming the file when it cannot be written.
  void SaveTo(const std::string &path) const;

  std::vector<std::uint8_t> Bytes;
};

} // namespace kelmo::assetgen
