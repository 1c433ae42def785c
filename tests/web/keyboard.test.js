// The whole game with the keys: the cursor frame wraps around the field,
// Space selects and sends a ball, S switches the sound picture, F2 deals a
// new game, and Esc ends the game with a line under the canvas. The browser
// keeps its hands off the game's keys.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const k = require('./kelmo_page');

test('the keyboard plays the whole game', async () => {
  // A fixed seed, whose move with Space completes no run: eight balls after it.
  const game = await k.openGame({seed: k.TestSeed});
  const {page} = game;
  // A listener after the game's own: what the browser will do with each key.
  await page.evaluate(() => {
    window.keysLeftToBrowser = [];
    window.addEventListener('keydown', (event) => {
      if (!event.defaultPrevented)
        window.keysLeftToBrowser.push(event.code);
    });
  });
  const press = async (key) => {
    const shown = await k.presents(page);
    await page.keyboard.press(key);
    await k.settle(page, shown);
  };
  let cursor = {row: 1, col: 1};
  const go = async (target) => { // arrows, the short way round
    while (cursor.col !== target.col) {
      await press('ArrowRight');
      cursor.col = cursor.col % 9 + 1;
    }
    while (cursor.row !== target.row) {
      await press('ArrowDown');
      cursor.row = cursor.row % 9 + 1;
    }
  };
  try {
    await k.settle(page);
    const frameAt = async (row, col) => k.frameColour(await k.canvasPixels(page), row, col);

    // Wrapping from the top-left corner, one arrow at a time.
    const wraps = [['ArrowLeft', 1, 9], ['ArrowUp', 9, 9], ['ArrowRight', 9, 1], ['ArrowDown', 1, 1]];
    for (const [key, row, col] of wraps) {
      await press(key);
      assert.equal(await frameAt(row, col), k.White, `${key} puts the frame on ${row}, ${col}`);
    }

    // A move with Space: select the ball, take the frame to the free cell, send.
    let field = k.readField(await k.canvasPixels(page));
    const move = k.findMove(field);
    const ballPicture = field.picture(move.from.row, move.from.col);
    await go(move.from);
    await press('Space');
    assert.equal(await frameAt(move.from.row, move.from.col), k.Yellow, 'Space selects');
    await go(move.to);
    await press('Space');
    field = k.readField(await k.canvasPixels(page));
    assert.equal(field.picture(move.to.row, move.to.col), ballPicture, 'Space sends the ball');
    assert.equal(field.balls.length, 8);

    // S switches the sound picture and back.
    const soundOn = await k.soundPicture(page);
    await press('KeyS');
    assert.notEqual(await k.soundPicture(page), soundOn, 'S shows sound off');
    await press('KeyS');
    assert.equal(await k.soundPicture(page), soundOn, 'S again shows sound on');

    // F2 deals a new game of five balls.
    await press('F2');
    field = k.readField(await k.canvasPixels(page));
    assert.equal(field.balls.length, 5, 'F2 deals five');
    assert.equal(await frameAt(1, 1), k.White, 'the frame is back top left');

    // Keys the game does not use go to the browser; its own keys do not.
    await press('KeyA');
    const leftToBrowser = await page.evaluate(() => window.keysLeftToBrowser);
    assert.deepEqual(leftToBrowser, ['KeyA']);

    // Esc: the farewell, then the last picture stays and a line says so.
    const before = await k.canvasPixels(page);
    await page.keyboard.press('Escape');
    await k.until(page, () => kelmoPage.ended, {timeout: 60000});
    const status = await page.$eval('#kelmo-status', (element) => element.textContent);
    assert.match(status, /game has ended.*[Rr]eload/);
    const after = await k.canvasPixels(page);
    assert.equal(k.cellPicture(after, 5, 5), k.cellPicture(before, 5, 5), 'the picture stays');
    // F2 deals no more: the page shows nothing new and the field stays as it
    // was. The ended game has let go of the keys, so the page hands F2 on to
    // the browser; once that shows, and a task queued after it has run (a
    // game still woken by keys would have drawn a fresh board in between),
    // nothing has happened.
    const presentsAtEnd = await k.presents(page);
    await page.keyboard.press('F2');
    await k.until(page, () => window.keysLeftToBrowser.includes('F2'));
    await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 0)));
    assert.equal(await k.presents(page), presentsAtEnd, 'no picture after the end');
    const afterF2 = k.readField(await k.canvasPixels(page));
    const endField = k.readField(after);
    for (let row = 1; row <= 9; row++)
      for (let col = 1; col <= 9; col++)
        assert.equal(afterF2.picture(row, col), endField.picture(row, col), `cell ${row}, ${col} stays`);

    assert.deepEqual(game.uncaught, []);
    assert.deepEqual(game.consoleErrors, []);
  } finally {
    await game.close();
  }
});
