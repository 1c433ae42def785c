/*
 * Counts balls outward from one cell, both ways along each direction, up to the first other colour
 * or the edge.
 */
#include "support/field_lines.h"

#include <algorithm>

namespace kelmo::testing {

int LongestLineThrough(const std::vector<std::string> &field, int row, int col, char colour) {
  const int directions[4][2] = {{0, 1}, {1, 0}, {1, 1}, {-1, 1}};
  int best = 0;
  for (const auto &d : directions) {
    // The cell itself counts as 1, whatever it holds.
    int length = 1;
    for (int sense : {1, -1})
      for (int k = 1;; ++k) {
        int r = row + sense * k * d[0], c = col + sense * k * d[1];
        if (r < 0 || r > 8 || c < 0 || c > 8 || field[r][c] != colour)
          break;
        ++length;
      }
    best = std::max(best, length);
  }
  return best;
}

} // namespace kelmo::testing
