// The sentence the page says when a file could not be loaded: the file by
// its own name, whatever folder the error names it in.
#include "backends/web/not_loaded.h"

#include <gtest/gtest.h>

namespace kelmo::web {
namespace {

TEST(NotLoadedSentence, NamesTheFileByItsOwnName) {
  const struct {
    const char *Error, *Said;
  } Cases[] = {
      {"kelmo03.bmp: No such file or directory",
       "Not loaded: kelmo03.bmp: No such file or directory"},
      {"/kelmo/arrow.wav: No such file or directory",
       "Not loaded: arrow.wav: No such file or directory"},
      {"C:\\Games\\Kelmo\\hammer.wav: The file is not a WAV",
       "Not loaded: hammer.wav: The file is not a WAV"},
      {"a failure without a file", "Not loaded: a failure without a file"},
  };
  for (const auto &c : Cases)
    EXPECT_EQ(NotLoadedSentence(c.Error), c.Said) << c.Error;
}

} // namespace
} // namespace kelmo::web
