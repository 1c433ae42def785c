#pragma once

#include <array>

namespace kelmo {

// The six cues, each by the file it is opened from in AppDir. The build
// reads the names from this list (cmake/game_files.cmake) to copy the files
// beside the game.
inline constexpr const char *ReadyCue = "online.wav";      // the speed measurement has ended
inline constexpr const char *MoveCue = "arrow.wav";        // a way was found: the ball travels
inline constexpr const char *RefusedCue = "hammer.wav";    // no way: the ball stays
inline constexpr const char *RemovalCue = "click.wav";     // each ball of a run, as it goes
inline constexpr const char *GameOverCue = "reminder.wav"; // the board is full
inline constexpr const char *FarewellCue = "voltage.wav";  // the program is being left

inline constexpr std::array<const char *, 6> CueFiles = {ReadyCue,   MoveCue,     RefusedCue,
                                                         RemovalCue, GameOverCue, FarewellCue};

} // namespace kelmo
