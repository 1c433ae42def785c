// The page's sound after the player's first gesture: every cue the game
// plays is heard (started once the sound device is awake, after any rest
// still under way), and between cues the device rests.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const k = require('./kelmo_page');

test('every cue sounds, and the sound rests after each', async () => {
  const game = await k.openGame();
  const {page} = game;
  try {
    await k.settle(page);
    assert.equal(await page.evaluate(() => kelmoPage.soundState()), 'none', 'no sound before a gesture');
    let shown = await k.presents(page);
    await page.keyboard.press('ArrowRight');
    await k.settle(page, shown);
    await k.until(page, () => kelmoPage.soundState() === 'suspended');

    // Moves, each with its cue; the next starts right after the last has
    // ended and the device has gone to rest.
    for (let turn = 1; turn <= 3; turn++) {
      const field = k.readField(await k.canvasPixels(page));
      const move = k.findMove(field);
      assert.ok(move, 'a ball can move');
      shown = await k.presents(page);
      await k.clickCell(page, move.from);
      await k.settle(page, shown);
      const started = await page.evaluate(() => kelmoPage.cuesStarted);
      shown = await k.presents(page);
      await k.clickCell(page, move.to);
      await k.settle(page, shown);
      assert.ok(await page.evaluate(() => kelmoPage.cuesStarted) > started, `move ${turn} has a cue`);
      await k.until(page, () => kelmoPage.cuesSounded === kelmoPage.cuesStarted &&
                                  kelmoPage.soundState() === 'suspended');
    }
    assert.deepEqual(game.uncaught, []);
    assert.deepEqual(game.consoleErrors, []);
  } finally {
    await game.close();
  }
});
