#pragma once

#include <map>
#include <optional>
#include <string>

namespace kelmo::testing {

// Environment variables set (or removed, with nullptr) for as long as the
// object lives; each is put back as it was when the object goes.
class ScopedEnvironment {
public:
  ScopedEnvironment() = default;
  ScopedEnvironment(const ScopedEnvironment &) = delete;
  ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;
  ~ScopedEnvironment();

  ScopedEnvironment &Set(const std::string &name, const char *value);
  ScopedEnvironment &Set(const std::string &name, const std::string &value) {
    return Set(name, value.c_str());
  }

private:
  std::map<std::string, std::optional<std::string>> Saved;
};

} // namespace kelmo::testing
