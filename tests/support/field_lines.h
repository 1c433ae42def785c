#pragma once

#include <string>
#include <vector>

namespace kelmo::testing {

// The longest line of balls of `colour` in any of the four directions through
// field cell (row, col), 0 to 8, if a ball of that colour stood there. The
// field is nine rows of nine, '.' for an empty cell.
int LongestLineThrough(const std::vector<std::string> &field, int row, int col, char colour);

} // namespace kelmo::testing
