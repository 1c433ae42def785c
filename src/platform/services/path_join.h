#pragma once

#include <string>

namespace kelmo::platform {

// The separator between a folder and a file name on this system. Windows
// takes "/" as well, but its own is "\".
#ifdef _WIN32
inline constexpr char PathSeparator = '\\';
#else
inline constexpr char PathSeparator = '/';
#endif

// A file in a folder: the folder, the separator and the file's name.
inline std::string JoinPath(const std::string &folder, const std::string &fileName) {
  std::string path = folder;
  path += PathSeparator;
  path += fileName;
  return path;
}

} // namespace kelmo::platform
