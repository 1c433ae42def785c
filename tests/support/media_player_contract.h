#pragma once

#include "platform/services/media_player.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace kelmo::testing {

// One backend's media player, as the shared media player tests
// (media_player_test.cpp) take it. Each backend's test folder instantiates
// them with its own:
//   INSTANTIATE_TEST_SUITE_P(Headless, MediaPlayerTest, ::testing::Values(MediaPlayerMaker{...}),
//                            MediaPlayerName);
struct MediaPlayerMaker {
  const char *Name;
  std::function<std::unique_ptr<platform::MediaPlayer>()> Make;
  // Whether a cue is open, as the backend keeps it.
  std::function<bool(const platform::MediaPlayer &)> HoldsCue;
};

class MediaPlayerTest : public ::testing::TestWithParam<MediaPlayerMaker> {};

inline std::string MediaPlayerName(const ::testing::TestParamInfo<MediaPlayerMaker> &info) {
  return info.param.Name;
}

} // namespace kelmo::testing
