/*
 * Keeps one PlayNews for the whole page, so its callers share one score.
 */
#include "backends/web/page_news.h"

namespace kelmo::platform {

PlayNews &PageNews() {
  static PlayNews news;
  return news;
}

void Announce(const std::string &sentence) {
  if (!sentence.empty())
    kelmo_announce(sentence.c_str());
}

} // namespace kelmo::platform
