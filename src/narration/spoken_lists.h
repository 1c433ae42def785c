#pragma once

#include "narration/sentences.h"

#include <string>
#include <vector>

namespace kelmo {

// The items joined into one list by the table's joining entry `join`,
// first to last; empty for no items.
std::string JoinedWith(Sentence join, const std::vector<std::string> &items);

// Numbers first to last, all in a row: "4", "5 and 6" or "1 to 3".
std::string NumberSpan(int first, int last);

// Ascending numbers as spans of neighbours, joined: "1, 4 to 6".
std::string NumberSpans(const std::vector<int> &numbers);

} // namespace kelmo
