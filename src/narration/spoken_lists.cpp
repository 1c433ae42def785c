/*
 * Builds spoken lists by folding items together through the sentence table, so the joining words
 * stay translatable.
 */
#include "narration/spoken_lists.h"

namespace kelmo {

std::string JoinedWith(Sentence join, const std::vector<std::string> &items) {
  std::string text;
  // The first item stands alone; each later one wraps the text so far, so a, b, c becomes
  // join(join(a, b), c).
  for (const std::string &item : items)
    text = text.empty() ? item : Phrase(join, {text, item});
  return text;
}

std::string NumberSpan(int first, int last) {
  if (first == last)
    return Phrase(Sentence::OneNumber, {std::to_string(first)});
  return Phrase(last == first + 1 ? Sentence::TwoNumbers : Sentence::NumberRange,
                {std::to_string(first), std::to_string(last)});
}

std::string NumberSpans(const std::vector<int> &numbers) {
  std::vector<std::string> spans;
  // For 1, 4, 5, 6 the first pass stops at 1; the second stretches from 4 to 6 and gives one span.
  for (std::size_t k = 0; k < numbers.size();) {
    std::size_t end = k;
    while (end + 1 < numbers.size() && numbers[end + 1] == numbers[end] + 1)
      ++end;
    spans.push_back(NumberSpan(numbers[k], numbers[end]));
    k = end + 1;
  }
  return JoinedWith(Sentence::ListJoin, spans);
}

} // namespace kelmo
