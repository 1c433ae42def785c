#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kelmo::platform {

// Every reader here opens regular files only: a named pipe, a device, a
// socket or a folder under the file's name is refused at once, without
// waiting for a writer or reading endlessly, by a PlatformError naming the
// file.

// Reads a whole file of at most `maxBytes` bytes; a larger one is refused
// before anything is allocated for it. Throws PlatformError naming the file.
std::vector<std::uint8_t> ReadWholeFile(const std::string &fileName, std::uintmax_t maxBytes);

// Throws PlatformError naming the file with the system's reason when the file
// cannot be opened for reading, so that the player sees "No such file or
// directory" rather than a decoder's guess.
void RequireReadableFile(const std::string &fileName);

} // namespace kelmo::platform
