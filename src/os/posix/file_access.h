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

// Writes `bytes` as the whole of a new file, or of a regular file already
// under the name: never through a symbolic link, never waiting on a named
// pipe or a device, never writing into either. Anything else is refused at
// once by a PlatformError naming the file.
void WriteRegularFile(const std::string &fileName, const std::vector<std::uint8_t> &bytes);

} // namespace kelmo::posix
