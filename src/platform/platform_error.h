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
      : std::runtime_error(file.empty() ? reason : file + ": " + reason), File(std::move(file)),
        Reason(std::move(reason)) {}

  const std::string File;   // the file concerned, or empty
  const std::string Reason; // what went wrong, in words
};

} // namespace kelmo::platform
