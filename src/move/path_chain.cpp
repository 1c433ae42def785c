#include "move/empty_cell.h"
#include "move/move_phases.h"

#include <cstdlib>

namespace kelmo {

namespace {
struct Place {
  int Row, Col;
};
// Row and column of an entry, characters 3-4 and 5-6. Read digit by digit:
// every move checks every entry, and the list holds nothing but digits.
Place PlaceOf(const PathEntry &entry) {
  auto digit = [&](std::size_t position) { return entry.At(position) - '0'; };
  return {10 * digit(3) + digit(4), 10 * digit(5) + digit(6)};
}
bool OnField(const Place &place) {
  return place.Row >= 2 && place.Row <= 10 && place.Col >= 2 && place.Col <= 10;
}
} // namespace

// What the ball's travel needs of a list: it starts on the ball, ends on the
// destination, and every later cell is empty and beside the one before.
bool IsPathChain(const FormState &state, int ballRow, int ballCol, int count) {
  const auto &list = state.PathList;
  if (count < 1)
    return false;
  Place previous = PlaceOf(list[1]);
  if (previous.Row != ballRow || previous.Col != ballCol)
    return false;
  for (int i = 2; i <= count; ++i) {
    Place place = PlaceOf(list[i]);
    if (std::abs(place.Row - previous.Row) + std::abs(place.Col - previous.Col) != 1 ||
        !OnField(place) || !IsEmptyCode(state.Board[place.Row][place.Col]))
      return false;
    previous = place;
  }
  return previous.Row == state.TargetRow && previous.Col == state.TargetCol;
}

} // namespace kelmo
