/*
 * Rewords an error for the player, dropping the directories before the file's name.
 */
#include "backends/web/not_loaded.h"

namespace kelmo::web {

namespace {
std::string_view FileName(std::string_view path) {
  std::size_t slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}
} // namespace

std::string NotLoadedSentence(std::string_view message) {
  std::size_t reason = message.find(": ");
  if (reason == std::string_view::npos)
    return "Not loaded: " + std::string(message);
  // The reason keeps its leading ": ", so "data/a.wav: not found" becomes "Not loaded: a.wav: not
  // found".
  return "Not loaded: " + std::string(FileName(message.substr(0, reason))) +
         std::string(message.substr(reason));
}

} // namespace kelmo::web
