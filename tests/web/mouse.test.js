// The page starts as the desktop game does and plays with the mouse: the
// start-up message, the board with five balls, a ball selected and sent
// across the field, travelling frame by frame, three new balls, and keys
// pressed meanwhile handled after the turn.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const k = require('./kelmo_page');

test('start-up and a move with the mouse', async () => {
  // A fixed seed: the same five balls, the same move and the same three new
  // balls every run, none of which completes a run of five.
  const game = await k.openGame({seed: k.TestSeed});
  const {page} = game;
  try {
    // "Please wait" while the speed is measured: white text in its place.
    await k.until(page, () => {
      const canvas = document.getElementById('kelmo');
      if (!window.kelmoPage || kelmoPage.idle)
        return false;
      const bytes = canvas.getContext('2d').getImageData(220, 180, 200, 100).data;
      let white = 0;
      for (let i = 0; i < bytes.length; i += 4)
        white += bytes[i] > 200 && bytes[i + 1] > 200 && bytes[i + 2] > 200;
      return white > 300;
    }, {timeout: 15000});

    await k.settle(page);
    let field = k.readField(await k.canvasPixels(page));
    assert.equal(field.balls.length, 5, 'a new game deals five balls');
    let screen = await k.canvasPixels(page);
    assert.equal(k.frameColour(screen, 1, 1), k.White, 'the cursor frame starts top left');
    assert.equal(await page.evaluate(() => kelmoPage.cuesStarted), 0,
                 'no sound before the player has touched the page');

    const move = k.findMove(field);
    assert.ok(move, 'a ball can move');
    const ballPicture = field.picture(move.from.row, move.from.col);

    // Selecting: the yellow frame, with a right-hand press as any button does.
    let shown = await k.presents(page);
    await k.clickCell(page, move.from, 'right');
    await k.settle(page, shown);
    screen = await k.canvasPixels(page);
    assert.equal(k.frameColour(screen, move.from.row, move.from.col), k.Yellow);

    // Sending: the field changes frame after frame while the ball travels.
    // Keys pressed meanwhile (once the ball has left its cell) wait and come
    // afterwards, in order: the turn puts the cursor frame on the
    // destination, then they move it.
    shown = await k.presents(page);
    await k.watchPresents(page, {keys: ['ArrowDown', 'ArrowDown', 'ArrowRight'], afterPresents: 2});
    await k.clickCell(page, move.to);
    await k.until(page, () => kelmoWatch.keysWhileBusy !== null, {timeout: 60000});
    await k.settle(page, shown);
    const travel = await k.watched(page);
    assert.equal(travel.keysWhileBusy, true, 'the keys came while the ball travelled');
    assert.ok(travel.fields >= 3, `the travel shows ${travel.fields} different pictures`);

    field = k.readField(await k.canvasPixels(page));
    assert.equal(field.picture(move.to.row, move.to.col), ballPicture, 'the ball arrived');
    assert.ok(!field.ball(move.from.row, move.from.col), 'its cell is empty');
    assert.equal(field.balls.length, 8, 'three new balls came');
    assert.ok(await page.evaluate(() => kelmoPage.cuesStarted) >= 1, 'the move sounded');
    const cursor = {row: (move.to.row + 1) % 9 + 1, col: move.to.col % 9 + 1};
    assert.equal(k.frameColour(await k.canvasPixels(page), cursor.row, cursor.col), k.White,
                 'the keys pressed during the travel came after it');

    assert.deepEqual(game.uncaught, []);
    assert.deepEqual(game.consoleErrors, []);
  } finally {
    await game.close();
  }
});
