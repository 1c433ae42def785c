// A picture the page cannot fetch is a missing file to the game: one line
// under the canvas names it, as the desktop's report does, and the game
// still starts with the pictures it has.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const k = require('./kelmo_page');

test('a missing kelmo03.bmp is reported and the game starts', async () => {
  const game = await k.openGame({missing: ['kelmo03.bmp']});
  const {page} = game;
  try {
    await k.settle(page);
    const lines = await page.$$eval('#kelmo-lines li', (items) => items.map((i) => i.textContent));
    assert.deepEqual(lines, ['kelmo03.bmp: No such file or directory']);
    assert.ok(game.consoleErrors.includes('kelmo: kelmo03.bmp: No such file or directory'),
              game.consoleErrors.join('\n'));
    assert.deepEqual(game.uncaught, []);

    // The field is drawn with the empty-cell picture, loaded before the gap.
    const screen = await k.canvasPixels(page);
    const field = k.readField(screen);
    assert.ok(field.emptyCount >= 76, `${field.emptyCount} cells show the empty cell`);
    const free = [1, 2, 3].map((col) => ({row: 1, col})).find((cell) => !field.ball(cell.row, cell.col));
    assert.ok(k.cellPicture(screen, free.row, free.col).split(',').some((pixel) => pixel !== '0'),
              'the empty cell is a picture, not black');
    assert.equal(await page.evaluate(() => kelmoPage.ended), false);
  } finally {
    await game.close();
  }
});
