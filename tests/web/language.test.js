// The page speaks the browser's language: with French preferred, what its
// live region says and its board's grid are French, and marked so; with languages the game
// does not speak first and French after them, French still; with none it
// speaks, English. The languages are the browser's own setting, as a player
// sets them.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const k = require('./kelmo_page');

const cases = [
  {languages: ['fr-FR', 'fr'], lang: 'fr', ready: 'Prêt.', firstCell: 'Ligne 1, colonne 1 : vide'},
  {languages: ['it-IT', 'ja', 'fr-CA'], lang: 'fr', ready: 'Prêt.',
   firstCell: 'Ligne 1, colonne 1 : vide'},
  {languages: ['it-IT', 'ja'], lang: 'en', ready: 'Ready.', firstCell: 'Row 1, column 1: empty'},
];

for (const {languages, lang, ready, firstCell} of cases) {
  test(`the page with the browser's languages ${languages.join(', ')} says "${ready}"`, async () => {
    const game = await k.openGame({seed: k.TestSeed, languages});
    try {
      assert.deepEqual(await game.page.evaluate(() => [...navigator.languages]), languages,
                       'the browser prefers the languages set');
      await k.until(game.page, (words) => {
        const region = document.getElementById('kelmo-news');
        return region && region.textContent.includes(words);
      }, {arg: ready});
      const said = await game.page.$eval('#kelmo-news', (region) => region.textContent);
      assert.ok(said.endsWith(ready), `the start ends with "${ready}": ${said}`);
      const cell = await game.page.$eval('#kelmo-board [role=gridcell]', (first) => first.textContent);
      assert.equal(cell, firstCell);
      for (const part of ['kelmo-news', 'kelmo-alert', 'kelmo-board'])
        assert.equal(await game.page.$eval(`#${part}`, (element) => element.lang), lang, `${part}'s language`);
      assert.deepEqual(game.uncaught, []);
    } finally {
      await game.close();
    }
  });
}
