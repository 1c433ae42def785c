// The page's live region (#kelmo-news): what changes in play, in words, for
// a screen reader. Declared for C++ in page_news.h.

var KelmoNews = {
  kelmo_announce: function(sentence) {
    var region = document.getElementById('kelmo-news');
    if (!region)
      return;
    var text = UTF8ToString(sentence);
    // The same sentence twice in a row (two refused moves) is news twice:
    // a changed text is what makes the region speak, so the second one
    // carries a no-break space.
    region.textContent = region.textContent === text ? text + '\u00a0' : text;
  },
};

mergeInto(LibraryManager.library, KelmoNews);
