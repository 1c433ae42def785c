#pragma once

#include "ui/picture_roles.h"

namespace kelmo::panel {

// The side panel right of the field, in pixels of the client area. The
// picture generator sizes its pictures from these, so that what is drawn and
// what answers presses cannot drift apart.

// Where a picture's top-left corner is drawn.
struct Corner {
  int X, Y;
};

// A picture button: the rectangle that answers presses, bounds included. Its
// picture is drawn one pixel above and left of it and has a one-pixel margin
// all round, so it covers the rectangle and keeps neighbouring buttons apart.
struct PictureButton {
  int Left, Top, Right, Bottom;

  constexpr bool Contains(int x, int y) const {
    return Left <= x && x <= Right && Top <= y && y <= Bottom;
  }
  constexpr Corner PictureAt() const { return {Left - 1, Top - 1}; }
  constexpr int PictureWidth() const { return Right - Left + 3; }
  constexpr int PictureHeight() const { return Bottom - Top + 3; }
};

inline constexpr PictureButton NewGameButton{570, 231, 714, 279};
inline constexpr PictureButton SoundButton{569, 296, 714, 339};
inline constexpr PictureButton ExitButton{588, 351, 693, 399};

// The pictures above the buttons, top to bottom.
inline constexpr Corner TitleAt{560, 16};
inline constexpr Corner ScoreHeaderAt{589, 87};
inline constexpr Corner ScorePanelAt{588, 143};

// The score stands on the score panel, 9 pixels below its top. Each digit
// moves it 9 pixels to the left of ScoreRight, so it grows to the left.
inline constexpr int ScoreRight = 640;
inline constexpr int ScoreDigitShift = 9;
inline constexpr int ScoreTop = ScorePanelAt.Y + 9;

// Where the game-over picture shows; outside a game over the game blacks out
// the area from its corner up to GameOverRight and GameOverBottom (excluded).
inline constexpr Corner GameOverAt{574, 420};
inline constexpr int GameOverRight = 715;
inline constexpr int GameOverBottom = 550;

} // namespace kelmo::panel
