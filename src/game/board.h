#pragma once

#include "platform/text/short_text.h"

#include <array>
#include <string_view>

namespace kelmo {

// A cell holds a two-character code: "09" border, "10" empty, "11".."17" a
// ball whose colour is the second character, and "19" for a cell the path
// search has reached (only in its working copy).
using CellCode = platform::ShortText<2>;

inline constexpr std::string_view BorderCode = "09";
inline constexpr std::string_view EmptyCode = "10";
inline constexpr std::string_view ReachedCode = "19";

// Board indices run from 1 to 11 in both directions (row 1 at the top); rows
// and columns 1 and 11 are the border, 2 to 10 the play field. Index 0 is
// never used, so that the indices read as the game counts.
inline constexpr int BoardSize = 11;
template <typename T> using Grid = std::array<std::array<T, BoardSize + 1>, BoardSize + 1>;

// A path list entry: label, row and column, each as two digits.
using PathEntry = platform::ShortText<6>;
inline constexpr int PathListSize = 65;

// One row of the text layout from which a new board is built: a pair of
// 0xB1 bytes stands for the border, a pair of blanks for an empty cell.
using TemplateRow = platform::ShortText<22>;

// Screen geometry: board cell (r, c) has its top-left corner at
// (BoardOriginX + CellSize * c, BoardOriginY + CellSize * r).
inline constexpr int CellSize = 56;
inline constexpr int BoardOriginX = -80;
inline constexpr int BoardOriginY = -85;

inline constexpr int CellX(int column) {
  return BoardOriginX + CellSize * column;
}
inline constexpr int CellY(int row) {
  return BoardOriginY + CellSize * row;
}

} // namespace kelmo
