/*
 * Process environment variables are changed by Set, which notes the old state in Saved for the
 * destructor to restore.
 */
#include "sdl/scoped_environment.h"

#include <cstdlib>

namespace kelmo::testing {

ScopedEnvironment &ScopedEnvironment::Set(const std::string &name, const char *value) {
  // Only the first Set of a name saves, so later ones keep the original.
  if (!Saved.contains(name)) {
    const char *old = std::getenv(name.c_str());
    Saved[name] = old == nullptr ? std::nullopt : std::optional<std::string>(old);
  }
  if (value == nullptr)
    ::unsetenv(name.c_str());
  else
    ::setenv(name.c_str(), value, 1);
  return *this;
}

ScopedEnvironment::~ScopedEnvironment() {
  for (const auto &[name, value] : Saved) {
    if (value)
      ::setenv(name.c_str(), value->c_str(), 1);
    else
      ::unsetenv(name.c_str());
  }
}

} // namespace kelmo::testing
