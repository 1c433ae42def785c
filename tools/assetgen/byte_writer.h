#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kelmo::assetgen {

// Bytes of a file being built, with the little- and big-endian numbers the
// picture and sound formats need.
class ByteWriter {
public:
  void U8(std::uint8_t value) { Bytes.push_back(value); }
  void U16LE(std::uint16_t value);
  void U32LE(std::uint32_t value);
  void U32BE(std::uint32_t value);
  void Text(const char *text);
  void Append(const std::vector<std::uint8_t> &more);

  std::size_t Size() const { return Bytes.size(); }
  const std::vector<std::uint8_t> &Data() const { return Bytes; }

  // Throws std::runtime_error naming the file when it cannot be written.
  void SaveTo(const std::string &path) const;

private:
  std::vector<std::uint8_t> Bytes;
};

} // namespace kelmo::assetgen
