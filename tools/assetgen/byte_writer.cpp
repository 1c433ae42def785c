/*
 * Appends to one growing buffer and writes it out in a single step, so call order is file order.
 */
#include "byte_writer.h"

#include <cstring>
#include <fstream>
#include <stdexcept>

namespace kelmo::assetgen {

void ByteWriter::U32BE(std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    U8((value >> shift) & 0xFF);
}

// The terminating zero is left out: "BM" adds two bytes.
void ByteWriter::Text(const char *text) {
  Bytes.insert(Bytes.end(), text, text + std::strlen(text));
}

void ByteWriter::Append(const std::vector<std::uint8_t> &more) {
  Bytes.insert(Bytes.end(), more.begin(), more.end());
}

void ByteWriter::SaveTo(const std::string &path) const {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char *>(Bytes.data()),
             static_cast<std::streamsize>(Bytes.size()));
  // Closing flushes what is still buffered, so a late failure such as a full disk shows in the
  // check below.
  file.close();
  if (!file)
    throw std::runtime_error("cannot write " + path);
}

} // namespace kelmo::assetgen
