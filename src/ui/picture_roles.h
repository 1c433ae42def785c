#pragma once

namespace kelmo::picture {

// What each of the sixteen pictures shows, by its number (the number names
// its file, app/picture_files.h). The cell pictures follow the cell codes:
// code "1k" is drawn with picture k, so picture 0 is the empty cell and
// pictures 1 to 7 are the balls of colours 1 to 7.
inline constexpr int EmptyCell = 0;
inline constexpr int NewGame = 8;      // the new-game button
inline constexpr int Exit = 9;         // the exit button
inline constexpr int ScoreHeader = 10; // the ball colours and the score's label
inline constexpr int Title = 11;       // the game's name, topmost in the side panel
inline constexpr int ScorePanel = 12;  // the box the score is drawn on
inline constexpr int GameOver = 13;
inline constexpr int SoundOff = 14; // the sound switch while sound is off
inline constexpr int SoundOn = 15;  // the sound switch while sound is on
inline constexpr int Count = 16;

} // namespace kelmo::picture
