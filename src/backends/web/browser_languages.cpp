/*
 * Has JavaScript write the browser's languages into a fixed buffer as one string, then splits that
 * at the commas, keeping the order.
 */
#include "backends/web/browser_languages.h"

#include <emscripten.h>

namespace kelmo::web {

namespace {
// Writes the browser's languages, comma-separated, into `buffer` (cut off to
// fit `size` bytes).
EM_JS(void, kelmo_browser_languages, (char *buffer, int size), {
  var list = navigator.languages && navigator.languages.length ? navigator.languages
                                                               : [navigator.language || ''];
  stringToUTF8(Array.prototype.join.call(list, ','), buffer, size);
});

std::vector<std::string> TagsOfList(const std::string &list) {
  std::vector<std::string> tags;
  // "fr,,en" ends its pieces at 2, 3 and 6: the empty one is skipped, and start 7 stops the loop.
  for (std::size_t start = 0; start <= list.size();) {
    std::size_t end = list.find(',', start);
    if (end == std::string::npos)
      end = list.size();
    if (end > start)
      tags.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return tags;
}
} // namespace

std::vector<std::string> BrowserLanguages() {
  std::string list(MaxListBytes, '\0');
  kelmo_browser_languages(list.data(), MaxListBytes);
  // stringToUTF8 puts a zero within the size given, so the find succeeds; cutting a long list may
  // shorten its last tag.
  list.resize(list.find('\0'));
  return TagsOfList(list);
}

} // namespace kelmo::web
