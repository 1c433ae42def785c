#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace kelmo::testing {

// One backend's file access, as the shared file access tests
// (file_access_test.cpp) take it. Each backend's test folder instantiates
// them with its own:
//   INSTANTIATE_TEST_SUITE_P(Headless, FileAccessTest, ::testing::Values(FileAccessMaker{...}),
//                            FileAccessName);
struct FileAccessMaker {
  const char *Name;
  std::function<std::vector<std::uint8_t>(const std::string &, std::uintmax_t)> ReadWholeFile;
  std::function<void(const std::string &)> RequireReadableFile;
  // Whether the system keeps named pipes, devices and sockets among a
  // folder's files, as POSIX does.
  bool SpecialFiles;
};

class FileAccessTest : public ::testing::TestWithParam<FileAccessMaker> {};

inline std::string FileAccessName(const ::testing::TestParamInfo<FileAccessMaker> &info) {
  return info.param.Name;
}

// The backends whose file access is POSIX's: the desktop and the headless one.
template <class Access> FileAccessMaker PosixFileAccess(const char *name) {
  return {name, Access::ReadWholeFile, Access::RequireReadableFile, true};
}

// A failing case names the backend, not the maker's bytes.
inline void PrintTo(const FileAccessMaker &maker, std::ostream *out) {
  *out << maker.Name;
}

} // namespace kelmo::testing
