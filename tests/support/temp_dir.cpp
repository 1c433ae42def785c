/*
 * Gives a test its own directory and a current directory for a limited time, both undone by
 * destructors. Declare the CurrentDirectory after the TempDir it enters, so that it steps out
 * before the directory is removed.
 */
#include "support/temp_dir.h"

#include <cstdio>
#include <random>
#include <stdexcept>

namespace kelmo::testing {

TempDir::TempDir() {
  // A fresh name each try; create_directory says whether it was ours to make.
  std::random_device entropy;
  // The cast comes before the shift because shifting a 32-bit value by 32 is undefined; the two
  // draws fill the upper and lower halves of the seed.
  std::mt19937_64 generator(static_cast<std::uint64_t>(entropy()) << 32 ^ entropy());
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    char name[32];
    std::snprintf(name, sizeof name, "kelmo-test-%012llx",
                  static_cast<unsigned long long>(generator() & 0xFFFFFFFFFFFFull));
    std::error_code error;
    // False also when the name already exists, so another test's directory is never adopted.
    if (std::filesystem::create_directory(base / name, error)) {
      Root = base / name;
      return;
    }
  }
  throw std::runtime_error("cannot make a temporary directory");
}

TempDir::~TempDir() {
  // With an error code a failed removal is ignored rather than thrown from the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(Root, ignored);
}

CurrentDirectory::CurrentDirectory(const std::filesystem::path &directory)
    : Previous(std::filesystem::current_path()) {
  std::filesystem::current_path(directory);
}

CurrentDirectory::~CurrentDirectory() {
  std::error_code ignored;
  std::filesystem::current_path(Previous, ignored);
}

} // namespace kelmo::testing
