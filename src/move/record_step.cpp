#include "app/form.h"

namespace kelmo {

namespace {
// The last two characters of "0" followed by the decimal text of the value:
// two digits for rows and columns, and a label of 100 or more keeps only its
// last two. Worked out from the digits, since every traced cell passes here.
void LastTwoCharacters(int value, char *out) {
  const unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : value;
  out[0] = magnitude >= 10 ? static_cast<char>('0' + magnitude / 10 % 10) : value < 0 ? '-' : '0';
  out[1] = static_cast<char>('0' + magnitude % 10);
}
} // namespace

// Writes entry PathLen for the trace cell: its label, row and column.
void TForm1::RecordStep() {
  char entry[6];
  LastTwoCharacters(Distance[TraceRow][TraceCol], entry);
  LastTwoCharacters(TraceRow, entry + 2);
  LastTwoCharacters(TraceCol, entry + 4);
  PathList[PathLen].Assign(std::string_view(entry, sizeof entry));
}

} // namespace kelmo
