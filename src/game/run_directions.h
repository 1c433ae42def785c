#pragma once

namespace kelmo {

struct Direction {
  int Row, Col; // the first sense; the second is the opposite
};

// The lines a run of five can lie along: the row, the column, the diagonal
// going down to the right and the one going up to the right.
inline constexpr Direction Directions[4] = {{0, 1}, {1, 0}, {1, 1}, {-1, 1}};

} // namespace kelmo
