/*
 * Reads files through C stdio and turns failures to open, inspect or read them into PlatformError
 * with the file's name. The three public functions share one opening step, which also measures the
 * file, and differ in how much they then read: a prefix, the whole within a bound, or nothing. The
 * handle closes the file on every way out, exceptions included.
 */
#include "platform/file_access.h"

#include "platform/platform_error.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <sys/stat.h>

namespace kelmo::platform {

namespace {
struct FileCloser {
  void operator()(std::FILE *file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

FileHandle OpenForReading(const std::string &fileName, std::uintmax_t &size) {
  FileHandle file(std::fopen(fileName.c_str(), "rb"));
  // The exception's text is built from errno before unwinding closes the file, so fclose cannot
  // overwrite the error number first.
  if (!file)
    throw PlatformError(fileName, std::strerror(errno));
  // A directory opens fine on Linux and only fails on the first read.
  struct stat status {};
  if (fstat(fileno(file.get()), &status) != 0)
    throw PlatformError(fileName, std::strerror(errno));
  if (S_ISDIR(status.st_mode))
    throw PlatformError(fileName, std::strerror(EISDIR));
  size = static_cast<std::uintmax_t>(status.st_size);
  return file;
}
} // namespace

FileStart ReadFileStart(const std::string &fileName, std::size_t count) {
  FileStart start;
  FileHandle file = OpenForReading(fileName, start.Size);
  start.Bytes.resize(count);
  std::size_t got = std::fread(start.Bytes.data(), 1, count, file.get());
  // A short count alone is no failure: asking for 138 bytes of a 60-byte file returns 60. Only the
  // stream's error flag tells a failed read from the file's end.
  if (got < count && std::ferror(file.get()))
    throw PlatformError(fileName, std::strerror(errno));
  start.Bytes.resize(got);
  return start;
}

std::vector<std::uint8_t> ReadWholeFile(const std::string &fileName, std::uintmax_t maxBytes) {
  std::uintmax_t size = 0;
  FileHandle file = OpenForReading(fileName, size);
  // Comes before the buffer is allocated, so an oversized file costs no memory. A file of exactly
  // maxBytes passes.
  if (size > maxBytes)
    throw PlatformError(fileName, "file of " + std::to_string(size) + " bytes is larger than " +
                                      std::to_string(maxBytes) + " bytes");
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file.get());
  if (got < bytes.size() && std::ferror(file.get()))
    throw PlatformError(fileName, std::strerror(errno));
  bytes.resize(got); // the file may have shrunk meanwhile
  return bytes;
}

void RequireReadableFile(const std::string &fileName) {
  std::uintmax_t size = 0;
  // The returned handle is dropped at once, which closes the file; only the checks made while
  // opening matter here.
  OpenForReading(fileName, size);
}

} // namespace kelmo::platform
