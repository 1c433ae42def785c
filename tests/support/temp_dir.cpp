#include "support/temp_dir.h"

#include <cstdlib>
#include <stdexcept>

namespace kelmo::testing {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "kelmo-test-XXXXXX").string();
  if (!mkdtemp(pattern.data()))
    throw std::runtime_error("cannot make a temporary directory");
  Root = pattern;
}

TempDir::~TempDir() {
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
