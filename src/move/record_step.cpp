#include "app/form.h"

#include <array>

namespace kelmo {

namespace {
// The last two characters of "0" followed by the decimal text of a value
// from 0 up: "07" for 7, "13" for 13, "05" for 105. Looked up, since every
// traced cell passes here.
constexpr std::array<char, 200> TwoDigitTexts = [] {
  std::array<char, 200> texts{};
  for (int value = 0; value < 100; ++value) {
    texts[2 * value] = static_cast<char>('0' + value / 10);
    texts[2 * value + 1] = static_cast<char>('0' + value % 10);
  }
  return texts;
}();

// Rows, columns and labels are never negative.
std::string_view LastTwoCharacters(int value) {
  return std::string_view(TwoDigitTexts.data() + 2 * (static_cast<unsigned>(value) % 100), 2);
}
} // namespace

// Writes entry PathLen for the trace cell: its label, row and column.
void TForm1::RecordStep() {
  PathEntry &entry = PathList[PathLen];
  entry.Assign(LastTwoCharacters(Distance[TraceRow][TraceCol]));
  entry.Append(LastTwoCharacters(TraceRow));
  entry.Append(LastTwoCharacters(TraceCol));
}

} // namespace kelmo
