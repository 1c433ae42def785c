#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kelmo::posix {

// File access (platform/services/file_access.h) through POSIX, opened without waiting: regular
// files only, each refused at once otherwise by a PlatformError naming the file.
struct FileAccess {
  static std::vector<std::uint8_t> ReadWholeFile(const std::string &fileName,
                                                 std::uintmax_t maxBytes);
  static void RequireReadableFile(const std::string &fileName);
};

} // namespace kelmo::posix
