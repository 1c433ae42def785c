#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kelmo::platform {

// The numbers of BMP and WAV files: least significant byte first. Readers
// take a pointer to bytes the caller has checked are there.

inline std::uint32_t ReadLe16(const std::uint8_t *at) {
  return std::uint32_t{at[0]} | std::uint32_t{at[1]} << 8;
}

inline std::uint32_t ReadLe32(const std::uint8_t *at) {
  return ReadLe16(at) | ReadLe16(at + 2) << 16;
}

inline std::uint32_t ReadLe16(const std::vector<std::uint8_t> &bytes, std::size_t at) {
  return ReadLe16(bytes.data() + at);
}

inline std::uint32_t ReadLe32(const std::vector<std::uint8_t> &bytes, std::size_t at) {
  return ReadLe32(bytes.data() + at);
}

inline void AppendLe16(std::vector<std::uint8_t> &bytes, std::uint32_t value) {
  bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
  bytes.push_back(static_cast<std::uint8_t>(value >> 8 & 0xFF));
}

inline void AppendLe32(std::vector<std::uint8_t> &bytes, std::uint32_t value) {
  AppendLe16(bytes, value & 0xFFFF);
  AppendLe16(bytes, value >> 16);
}

} // namespace kelmo::platform
