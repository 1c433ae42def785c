// The page's text comes in the desktop's boxes: sizes in points become
// whole pixels as the desktop's renderer makes them (26 pt is 35 pixels at
// 96 dots an inch), the box is as high as the font's ascent and descent at
// that size, and each character advances by whole pixels. The score, "0" in
// bold 26 pt on purple, shows its box: on the desktop it is 21 x 40 pixels
// at (631, 152).
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const k = require('./kelmo_page');

test('the score box has the desktop\'s size', async () => {
  // Without the side panel's pictures the box stands alone on black.
  const game = await k.openGame({missing: ['kelmo10.bmp']});
  const {page} = game;
  try {
    await k.settle(page);
    const screen = await k.canvasPixels(page);
    let left = Infinity, top = Infinity, right = -1, bottom = -1;
    for (let y = 140; y < 220; y++)
      for (let x = 560; x < 737; x++)
        if (screen.at(x, y) !== 0) {
          left = Math.min(left, x);
          right = Math.max(right, x);
          top = Math.min(top, y);
          bottom = Math.max(bottom, y);
        }
    assert.deepEqual({left, top, width: right - left + 1, height: bottom - top + 1},
                     {left: 631, top: 152, width: 21, height: 40});
    assert.equal(screen.at(631, 152), 0x800080, 'a purple box');
  } finally {
    await game.close();
  }
});
