#include "platform/services/file_access.h"

#include "platform/backend/chosen_backend.h"

namespace kelmo::platform {

// The backend's own file access, named in its table.
std::vector<std::uint8_t> ReadWholeFile(const std::string &fileName, std::uintmax_t maxBytes) {
  return ChosenBackend::FileAccess::ReadWholeFile(fileName, maxBytes);
}

void RequireReadableFile(const std::string &fileName) {
  ChosenBackend::FileAccess::RequireReadableFile(fileName);
}

} // namespace kelmo::platform
