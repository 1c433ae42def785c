// Bad files served to the page: each is named in one line under the canvas
// as the game meets it, and the game plays on without it.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const k = require('./kelmo_page');

// A WAV of 8-bit mono samples at 8 kHz lasting `seconds`.
function wav(seconds) {
  const data = 8000 * seconds;
  const bytes = Buffer.alloc(44 + data, 128);
  bytes.write('RIFF', 0);
  bytes.writeUInt32LE(36 + data, 4);
  bytes.write('WAVEfmt ', 8);
  bytes.writeUInt32LE(16, 16);
  bytes.writeUInt16LE(1, 20); // PCM
  bytes.writeUInt16LE(1, 22); // one channel
  bytes.writeUInt32LE(8000, 24);
  bytes.writeUInt32LE(8000, 28);
  bytes.writeUInt16LE(1, 32);
  bytes.writeUInt16LE(8, 34);
  bytes.write('data', 36);
  bytes.writeUInt32LE(data, 40);
  return bytes;
}

const picture = (name) => fs.readFileSync(path.join(k.siteDir, name));

const lines = (page) => page.$$eval('#kelmo-lines li', (items) => items.map((i) => i.textContent));

const cases = [
  {name: 'a picture cut short', file: 'kelmo05.bmp', bytes: () => picture('kelmo05.bmp').subarray(0, 70)},
  {name: 'a picture past the page\'s fetch limit', file: 'kelmo07.bmp',
   bytes: () => Buffer.alloc(80 * 1024 * 1024 + 1)},
  {name: 'a cue past the length limit, met in the middle of a game', file: 'arrow.wav',
   bytes: () => wav(31), whenMoving: true},
];

for (const c of cases) {
  test(`${c.name} is named and the game plays on`, async () => {
    const game = await k.openGame({replace: {[c.file]: c.bytes()}, seed: k.TestSeed});
    const {page} = game;
    try {
      await k.settle(page);
      if (c.whenMoving) {
        assert.deepEqual(await lines(page), [], 'nothing to say before the move');
        const move = k.findMove(k.readField(await k.canvasPixels(page)));
        await k.clickCell(page, move.from);
        await k.settle(page);
        const shown = await k.presents(page);
        await k.clickCell(page, move.to);
        await k.settle(page, shown);
      }
      const said = await lines(page);
      assert.ok(said.length >= 1 && said.every((line) => line.includes(`${c.file}: `)),
                said.join('\n'));
      // Play goes on: an arrow moves the cursor frame (drawn with lines, so
      // it shows even when pictures are missing).
      // The cursor frame, or the selection's yellow frame drawn over it.
      const framed = (screen, colour) => {
        for (let row = 1; row <= 9; row++)
          for (let col = 1; col <= 9; col++)
            if (k.frameColour(screen, row, col) === colour)
              return {row, col};
        return null;
      };
      const screen = await k.canvasPixels(page);
      const cursor = framed(screen, k.White) || framed(screen, k.Yellow);
      assert.ok(cursor, 'a white cursor frame on the field');
      const shown = await k.presents(page);
      await page.keyboard.press('ArrowDown');
      await k.settle(page, shown);
      const below = cursor.row % 9 + 1;
      assert.equal(k.frameColour(await k.canvasPixels(page), below, cursor.col), k.White,
                   'Down moved the cursor frame');
      assert.equal(await page.evaluate(() => kelmoPage.ended), false);
      assert.deepEqual(game.uncaught, []);
    } finally {
      await game.close();
    }
  });
}
