#pragma once

#include <filesystem>
#include <string>

namespace kelmo::testing {

// A fresh directory under the system's temporary folder, removed with
// everything in it when the object goes.
class TempDir {
public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir &) = delete;
  TempDir &operator=(const TempDir &) = delete;

  const std::filesystem::path &Path() const { return Root; }
  // The full name of a file in the directory.
  std::string File(const std::string &name) const { return (Root / name).string(); }

private:
  std::filesystem::path Root;
};

// Makes a directory the current one for as long as the object lives.
class CurrentDirectory {
public:
  explicit CurrentDirectory(const std::filesystem::path &directory);
  ~CurrentDirectory();
  CurrentDirectory(const CurrentDirectory &) = delete;
  CurrentDirectory &operator=(const CurrentDirectory &) = delete;

private:
  std::filesystem::path Previous;
};

} // namespace kelmo::testing
