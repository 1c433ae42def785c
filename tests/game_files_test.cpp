#include "app/form.h"
#include "app/picture_files.h"
#include "sound/cue_files.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace kelmo::testing {
namespace {

// The build copies the game's files beside it by a list of their names of
// its own; a file the game opens but the build leaves out would be missing
// from every installed game.
TEST(GameFiles, TheBuildProvidesExactlyTheFilesTheGameOpens) {
  std::vector<std::string> opened;
  for (int k = 0; k < TForm1::PictureCount; ++k)
    opened.push_back(PictureFileName(k));
  for (const char *cue : CueFiles)
    opened.push_back(cue);

  std::vector<std::string> built;
  std::istringstream list(KELMO_GAME_FILES);
  for (std::string name; std::getline(list, name, ',');)
    built.push_back(name);

  EXPECT_EQ(built, opened);
}

} // namespace
} // namespace kelmo::testing
