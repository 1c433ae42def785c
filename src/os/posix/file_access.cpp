// The one place that opens the game's files. A player may put anything under
// a picture's or a cue's name: a named pipe would block an ordinary open until
// some writer came, a device would never end. So each file is opened without
// waiting, looked at through the open descriptor (no race with a rename), and
// read only when it is a regular file.
#include "os/posix/file_access.h"

#include "platform/errors/platform_error.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace kelmo::posix {

using platform::PlatformError;

namespace {
// What a file that is not a regular one is, in words for the player.
const char *KindOf(mode_t mode) {
  if (S_ISDIR(mode))
    return "a folder";
  if (S_ISFIFO(mode))
    return "a named pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode))
    return "a device";
  if (S_ISSOCK(mode))
    return "a socket";
  return "not an ordinary file";
}

// Why an open refused what stands under the name, in words for the player:
// a link or a special file is named as such (a named pipe without a reader
// says "No such device or address"), anything else by the system.
std::string RefusalOf(const std::string &fileName, int error) {
  struct stat status {};
  if (lstat(fileName.c_str(), &status) == 0) {
    if (S_ISLNK(status.st_mode))
      return "a symbolic link, not followed";
    if (!S_ISREG(status.st_mode))
      return std::string("not a regular file (") + KindOf(status.st_mode) + ")";
  }
  return std::strerror(error);
}

class OpenFile {
public:
  explicit OpenFile(const std::string &fileName) : Name(fileName) {
    Descriptor = open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (Descriptor < 0)
      throw PlatformError(fileName, std::strerror(errno));
    struct stat status {};
    if (fstat(Descriptor, &status) != 0) {
      int error = errno;
      close(Descriptor);
      throw PlatformError(fileName, std::strerror(error));
    }
    if (!S_ISREG(status.st_mode)) {
      close(Descriptor);
      throw PlatformError(fileName,
                          std::string("not a regular file (") + KindOf(status.st_mode) + ")");
    }
    Size = static_cast<std::uintmax_t>(status.st_size);
  }
  ~OpenFile() { close(Descriptor); }
  OpenFile(const OpenFile &) = delete;
  OpenFile &operator=(const OpenFile &) = delete;

  // Reads up to `count` bytes; fewer only at the end of the file.
  std::size_t Read(std::uint8_t *into, std::size_t count) {
    std::size_t got = 0;
    while (got < count) {
      ssize_t now = read(Descriptor, into + got, count - got);
      if (now == 0)
        break;
      if (now < 0) {
        if (errno == EINTR)
          continue;
        throw PlatformError(Name, std::strerror(errno));
      }
      got += static_cast<std::size_t>(now);
    }
    return got;
  }

  std::uintmax_t Size = 0;

private:
  const std::string &Name;
  int Descriptor = -1;
};
} // namespace

std::vector<std::uint8_t> FileAccess::ReadWholeFile(const std::string &fileName,
                                                    std::uintmax_t maxBytes) {
  OpenFile file(fileName);
  if (file.Size > maxBytes)
    throw PlatformError(fileName, "file of " + std::to_string(file.Size) +
                                      " bytes is larger than " + std::to_string(maxBytes) +
                                      " bytes");
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file.Size));
  bytes.resize(file.Read(bytes.data(), bytes.size())); // the file may have shrunk meanwhile
  return bytes;
}

void FileAccess::RequireReadableFile(const std::string &fileName) {
  OpenFile file(fileName);
}

void WriteRegularFile(const std::string &fileName, const std::vector<std::uint8_t> &bytes) {
  // Not truncated on opening: only once it is known to be a regular file.
  const int descriptor = open(
      fileName.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
  if (descriptor < 0)
    throw PlatformError(fileName, RefusalOf(fileName, errno));
  auto fail = [&](const std::string &reason) {
    close(descriptor);
    throw PlatformError(fileName, reason);
  };
  struct stat status {};
  if (fstat(descriptor, &status) != 0)
    fail(std::strerror(errno));
  if (!S_ISREG(status.st_mode))
    fail(std::string("not a regular file (") + KindOf(status.st_mode) + ")");
  if (ftruncate(descriptor, 0) != 0)
    fail(std::strerror(errno));
  for (std::size_t written = 0; written < bytes.size();) {
    const ssize_t now = write(descriptor, bytes.data() + written, bytes.size() - written);
    if (now < 0 && errno == EINTR)
      continue;
    if (now <= 0)
      fail(std::strerror(errno));
    written += static_cast<std::size_t>(now);
  }
  if (close(descriptor) != 0)
    throw PlatformError(fileName, std::strerror(errno));
}

} // namespace kelmo::posix
