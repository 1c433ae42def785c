// The page's settings in its address are read as the desktop reads its
// environment: blanks around a value are not part of it, and a value that
// only looks like a setting (a letter outside ASCII whose low byte is a
// digit, a NUL byte before more text) is none: the game seeds from the clock
// and leaves the narration to the screen reader.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const k = require('./kelmo_page');

// One browser, the page loaded anew for each address.
async function load(game, query) {
  await game.page.goto(`${game.site.url}?${new URLSearchParams(query)}`);
  await k.settle(game.page);
}

test('a seed is taken when it is digits alone, blanks around it allowed', async () => {
  const game = await k.openGame();
  try {
    await load(game, {seed: '1234'});
    const dealt = await k.fieldHash(game.page);
    const cases = [
      {seed: ' 1234\t', same: true},
      {seed: '1234\0junk', same: false},
      // Their characters' low bytes spell 1234.
      {seed: '\u0131\u0132\u0133\u0134', same: false},
    ];
    for (const c of cases) {
      await load(game, {seed: c.seed});
      const field = await k.fieldHash(game.page);
      assert.equal(field === dealt, c.same, `?seed=${encodeURIComponent(c.seed)}`);
    }
    assert.deepEqual(game.uncaught, []);
  } finally {
    await game.close();
  }
});

test('narration is switched off by "off" alone, blanks around it allowed', async () => {
  const game = await k.openGame({seed: k.TestSeed});
  try {
    for (const c of [{narration: ' off ', board: false}, {narration: '\u014Fff', board: true},
                     {narration: 'off\0', board: true}]) {
      await load(game, {seed: k.TestSeed, narration: c.narration});
      const board = await game.page.evaluate(() => !!document.getElementById('kelmo-board'));
      assert.equal(board, c.board, `?narration=${encodeURIComponent(c.narration)}`);
    }
  } finally {
    await game.close();
  }
});
