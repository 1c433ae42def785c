#pragma once

#include "narration/play_moment.h"
#include "platform/driver/form_events.h"

#include <string>
#include <vector>

namespace kelmo {

// The keys that read the board without moving on it: R the cursor frame's
// row, C its column, B the balls by colour and the free cells, I the score,
// the free cells, the selection and the sound. The game treats them as any
// key it has no use for.
namespace review {
inline constexpr int Row = platform::vk::R, Column = platform::vk::C, Balls = platform::vk::B,
                     Info = platform::vk::I;
}

// What a review key reads of the game as it stands; nothing for any other key.
std::vector<std::string> Review(const PlayMoment &now, int key);

} // namespace kelmo
