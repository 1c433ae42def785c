#pragma once

#include <stdexcept>
#include <string>

namespace kelmo::platform {

// A failure of the platform the game stands on, in practice a picture or a
// cue file that cannot be opened. It is thrown where the failure happens and
// travels untouched through the game code up to the event dispatcher, which
// reports it and goes on with the next event.
class PlatformError : public std::runtime_error {
public:
  PlatformError(std::string file, std::string reason)
      : std::runtime_error(Describe(file, reason)), File(std::move(file)),
        Reason(std::move(reason)) {}

  const std::string File;   // the file concerned, or empty
  const std::string Reason; // what went wrong, in words

private:
  // "file: reason", built by appending (GCC 12 warns falsely on operator+ here).
  static std::string Describe(const std::string &file, const std::string &reason) {
    if (file.empty())
      return reason;
    std::string message = file;
    message.append(": ").append(reason);
    return message;
  }
};

} // namespace kelmo::platform
