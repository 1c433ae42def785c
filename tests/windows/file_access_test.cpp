/*
 * Runs the shared file access contract on the Windows functions, then adds cases with names only
 * Windows has. These go through the platform functions and expect either the file's bytes or a
 * PlatformError that carries the path and a reason.
 */
#include "backends/windows/file_access.h"
#include "platform/errors/platform_error.h"
#include "platform/services/file_access.h"
#include "support/file_access_contract.h"
#include "support/media_files.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>

namespace kelmo::testing {
namespace {

// Windows keeps no named pipes, devices or sockets among a folder's files.
INSTANTIATE_TEST_SUITE_P(Windows, FileAccessTest,
                         ::testing::Values(FileAccessMaker{
                             "Windows", windows::FileAccess::ReadWholeFile,
                             windows::FileAccess::RequireReadableFile, false}),
                         FileAccessName);

// Beyond the shared cases: Windows' own names for a file, a device and the
// console.
struct OpenCase {
  const char *Name;
  // A function rather than a string, because the temporary folder's path is known only once the
  // test runs.
  std::function<std::string(const TempDir &)> File;
  const char *Reason; // part of the error, or nothing when the file reads
};

const OpenCase OpenCases[] = {
    {"the same file by a path with forward slashes",
     [](const TempDir &d) {
       std::string path = d.File("cue.bin");
       std::replace(path.begin(), path.end(), '\\', '/');
       return path;
     },
     nullptr},
    {"a device", [](const TempDir &) { return std::string("NUL"); }, "not a regular file"},
    {"a console", [](const TempDir &) { return std::string("CONIN$"); }, ""},
};

TEST(WindowsFileAccess, ReadsOnlyOrdinaryFiles) {
  TempDir dir;
  WriteBytes(dir.File("cue.bin"), "0123456789");
  for (const OpenCase &test : OpenCases) {
    SCOPED_TRACE(test.Name);
    const std::string file = test.File(dir);
    try {
      // The limit of 10 is exactly the file's length, so this also shows that a file as large as
      // the limit still reads.
      std::vector<std::uint8_t> bytes = platform::ReadWholeFile(file, 10);
      // Reached only when the read succeeded: a case that names a reason fails here, just as a
      // case without one fails in the handler below.
      ASSERT_EQ(test.Reason, nullptr) << "read " << file;
      EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "0123456789");
      platform::RequireReadableFile(file);
    } catch (const platform::PlatformError &error) {
      ASSERT_NE(test.Reason, nullptr) << error.what();
      // The error keeps the path as the caller wrote it.
      EXPECT_EQ(error.File, file);
      EXPECT_FALSE(error.Reason.empty());
      EXPECT_NE(error.Reason.find(test.Reason), std::string::npos) << error.Reason;
    }
  }
}

// The wording comes from the system, so the test looks only for the word "file", in lower case,
// and for the form of the whole message.
TEST(WindowsFileAccess, TheSystemsWordsForAMissingFile) {
  TempDir dir;
  try {
    platform::RequireReadableFile(dir.File("kelmo03.bmp"));
    ADD_FAILURE() << "opened a missing file";
  } catch (const platform::PlatformError &error) {
    // Windows says it in words, without a trailing line break.
    std::string reason = error.Reason;
    // The parameter is an unsigned char because std::tolower is undefined for negative values,
    // which letters beyond ASCII can have as plain char.
    std::transform(reason.begin(), reason.end(), reason.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    EXPECT_NE(reason.find("file"), std::string::npos) << error.Reason;
    EXPECT_NE(error.Reason.back(), '\n');
    EXPECT_EQ(std::string(error.what()), error.File + ": " + error.Reason);
  }
}

} // namespace
} // namespace kelmo::testing
