// Reading the game's files on Windows: only ordinary files on a disk are
// opened (no folders, devices such as "CON" or pipes, which could stall a
// read), and every size is known before anything is allocated for it.
#include "backends/windows/file_access.h"

#include "backends/windows/wide_text.h"
#include "platform/errors/platform_error.h"

#include "backends/windows/windows_api.h"

#include <algorithm>
#include <memory>

namespace kelmo::windows {

using platform::PlatformError;
using windows::SystemMessage;
using windows::WideText;

namespace {
struct HandleCloser {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using FileHandle = std::unique_ptr<void, HandleCloser>;

[[noreturn]] void FailWithSystemError(const std::string &fileName) {
  throw PlatformError(fileName, SystemMessage(GetLastError()));
}

FileHandle OpenForReading(const std::string &fileName, std::uintmax_t &size) {
  const std::wstring wideName = WideText(fileName);
  if (wideName.empty())
    throw PlatformError(fileName, "no file name");
  // A folder cannot be opened as a file at all; say so rather than "Access is denied".
  DWORD attributes = GetFileAttributesW(wideName.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
    throw PlatformError(fileName, "is a folder, not a file");

  HANDLE raw = CreateFileW(wideName.c_str(), GENERIC_READ,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (raw == INVALID_HANDLE_VALUE)
    FailWithSystemError(fileName);
  FileHandle file(raw);

  if (GetFileType(raw) != FILE_TYPE_DISK)
    throw PlatformError(fileName, "not a regular file");
  BY_HANDLE_FILE_INFORMATION information{};
  if (!GetFileInformationByHandle(raw, &information))
    FailWithSystemError(fileName);
  if (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
    throw PlatformError(fileName, "is a folder, not a file");
  LARGE_INTEGER fileSize{};
  if (!GetFileSizeEx(raw, &fileSize))
    FailWithSystemError(fileName);
  size = static_cast<std::uintmax_t>(fileSize.QuadPart);
  return file;
}

// Reads up to `count` bytes; fewer when the file ends first.
std::size_t ReadUpTo(HANDLE file, const std::string &fileName, std::uint8_t *into,
                     std::size_t count) {
  std::size_t got = 0;
  while (got < count) {
    DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(count - got, 1u << 20));
    DWORD read = 0;
    if (!ReadFile(file, into + got, chunk, &read, nullptr))
      FailWithSystemError(fileName);
    if (read == 0)
      break;
    got += read;
  }
  return got;
}
} // namespace

std::vector<std::uint8_t> FileAccess::ReadWholeFile(const std::string &fileName,
                                                    std::uintmax_t maxBytes) {
  std::uintmax_t size = 0;
  FileHandle file = OpenForReading(fileName, size);
  if (size > maxBytes)
    throw PlatformError(fileName, "file of " + std::to_string(size) + " bytes is larger than " +
                                      std::to_string(maxBytes) + " bytes");
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  bytes.resize(ReadUpTo(file.get(), fileName, bytes.data(), bytes.size())); // it may have shrunk
  return bytes;
}

void FileAccess::RequireReadableFile(const std::string &fileName) {
  std::uintmax_t size = 0;
  OpenForReading(fileName, size);
}

} // namespace kelmo::windows
