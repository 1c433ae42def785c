/*
 * Turns the path of an opened sound file into the event it stands for, by comparing the end of the
 * path with a fixed table of cue names.
 */
#include "narration/cue_meaning.h"

#include "sound/cue_files.h"

#include <array>
#include <string_view>
#include <utility>

namespace kelmo {

namespace {
constexpr std::array<std::pair<const char *, CueMeaning>, 6> Meanings = {{
    {ReadyCue, CueMeaning::Ready},
    {MoveCue, CueMeaning::Move},
    {RefusedCue, CueMeaning::Refused},
    {RemovalCue, CueMeaning::Removal},
    {GameOverCue, CueMeaning::GameOver},
    {FarewellCue, CueMeaning::Farewell},
}};
static_assert(Meanings.size() == CueFiles.size(), "every cue has a meaning");

bool EndsWithFile(std::string_view path, std::string_view name) {
  if (path.size() < name.size() || path.substr(path.size() - name.size()) != name)
    return false;
  if (path.size() == name.size())
    return true;
  // The name must begin at a folder boundary: for an entry "a.wav", the path "x/a.wav" matches but
  // "xa.wav" does not.
  char before = path[path.size() - name.size() - 1];
  return before == '/' || before == '\\';
}
} // namespace

CueMeaning CueMeaningOf(const std::string &path) {
  for (const auto &[file, meaning] : Meanings)
    if (EndsWithFile(path, file))
      return meaning;
  return CueMeaning::Other;
}

} // namespace kelmo
