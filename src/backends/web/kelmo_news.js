// The page's narration (declared for C++ in page.h): two live regions, not
// shown, that a screen reader reads out (#kelmo-news waits for a pause,
// #kelmo-alert cuts in), and the board as a 9 by 9 grid (#kelmo-board) that
// its table commands read cell by cell while the canvas keeps the focus.

var KelmoNews = {
  $KelmoNarration__deps: ['$Kelmo'],
  $KelmoNarration: {
    on: false,
    pending: {polite: [], assertive: []},
    flushing: false,
    cells: [],

    // The sentences said since the program last gave way go out together,
    // when it does: a live region that changed several times in one go
    // would be read for its last text only.
    flush: function() {
      KelmoNarration.flushing = false;
      [['polite', 'kelmo-news'], ['assertive', 'kelmo-alert']].forEach(function(pair) {
        var sentences = KelmoNarration.pending[pair[0]];
        if (!sentences.length)
          return;
        KelmoNarration.pending[pair[0]] = [];
        var region = document.getElementById(pair[1]);
        if (!region)
          return;
        var text = sentences.join(' ');
        // The same words twice in a row (two refused moves) are news twice:
        // a changed text is what makes the region speak, so the second one
        // carries a no-break space.
        region.textContent = region.textContent === text ? text + '\u00a0' : text;
      });
    },

    // A cell of the grid activated: the press goes where a click on that
    // field cell would, once the page has not ended.
    press: function(cell, event) {
      event.preventDefault();
      if (Kelmo.page.ended)
        return;
      Kelmo.page.presses++;
      Module['_kelmo_press_cell'](cell);
    },

    // What the page speaks, the sentences and the grid, carries their
    // language, for a screen reader to read them by its rules. A tag that
    // is not one leaves the page's own.
    setLanguage: function(tag) {
      if (!/^[A-Za-z]{2,8}(-[A-Za-z0-9]{1,8}){0,8}$/.test(tag)) {
        console.warn('kelmo: not a language tag, the page\'s own is kept: ' + JSON.stringify(tag.slice(0, 40)));
        return;
      }
      ['kelmo-news', 'kelmo-alert', 'kelmo-board'].forEach(function(id) {
        var part = document.getElementById(id);
        if (part)
          part.setAttribute('lang', tag);
      });
    },

    // The grid: a row of nine cells for each row of the field, each cell
    // named by its row, column and content.
    build: function() {
      var grid = document.getElementById('kelmo-board');
      if (!grid || KelmoNarration.cells.length)
        return;
      for (var row = 0; row < 9; row++) {
        var line = document.createElement('div');
        line.setAttribute('role', 'row');
        line.setAttribute('aria-rowindex', String(row + 1));
        for (var col = 0; col < 9; col++) {
          var cell = document.createElement('div');
          cell.setAttribute('role', 'gridcell');
          cell.setAttribute('aria-colindex', String(col + 1));
          cell.setAttribute('aria-selected', 'false');
          cell.id = 'kelmo-cell-' + (row + 1) + '-' + (col + 1);
          // A screen reader's Enter or double tap on a cell clicks it: a
          // press on that field cell, as the mouse's.
          cell.addEventListener('click', KelmoNarration.press.bind(null, row * 9 + col));
          line.appendChild(cell);
          KelmoNarration.cells.push(cell);
        }
        grid.appendChild(line);
      }
    },
  },

  kelmo_narration_start__deps: ['$KelmoNarration'],
  kelmo_narration_start: function(on, language) {
    KelmoNarration.on = !!on;
    var grid = document.getElementById('kelmo-board');
    if (!KelmoNarration.on) {
      // Switched off: nothing is said and there is no board to read.
      ['kelmo-news', 'kelmo-alert'].forEach(function(id) {
        var region = document.getElementById(id);
        if (region)
          region.setAttribute('aria-live', 'off');
      });
      if (grid)
        grid.remove();
      return;
    }
    KelmoNarration.setLanguage(UTF8ToString(language));
    KelmoNarration.build();
  },

  kelmo_say__deps: ['$KelmoNarration'],
  kelmo_say: function(sentence, assertive) {
    if (!KelmoNarration.on)
      return;
    KelmoNarration.pending[assertive ? 'assertive' : 'polite'].push(UTF8ToString(sentence));
    if (!KelmoNarration.flushing) {
      KelmoNarration.flushing = true;
      Promise.resolve().then(KelmoNarration.flush);
    }
  },

  kelmo_show_board__deps: ['$KelmoNarration'],
  kelmo_show_board: function(cellNames, cursorIndex) {
    var cells = KelmoNarration.cells;
    if (!KelmoNarration.on || !cells.length)
      return;
    var names = UTF8ToString(cellNames).split('\n');
    var grid = document.getElementById('kelmo-board');
    cells.forEach(function(cell, index) {
      var name = names[index] || '';
      if (cell.textContent !== name)
        cell.textContent = name;
      var active = index === cursorIndex ? 'true' : 'false';
      if (cell.getAttribute('aria-selected') !== active)
        cell.setAttribute('aria-selected', active);
    });
    if (!grid)
      return;
    // Shown from the first board on: the page marks it hidden until then.
    if (grid.hasAttribute('aria-hidden'))
      grid.removeAttribute('aria-hidden');
    if (cursorIndex >= 0 && cursorIndex < cells.length)
      grid.setAttribute('aria-activedescendant', cells[cursorIndex].id);
  },
};

mergeInto(LibraryManager.library, KelmoNews);
