// The keypad in the page: with NumLock off its 8, 2, 4 and 6 move the cursor
// frame as the arrows do; with NumLock on they are digits, which only redraw.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const k = require('./kelmo_page');

// What a browser reports for the keypad's keys: its place (`code`) stays,
// the key and its code follow NumLock.
const Keypad = {
  Numpad2: {off: {key: 'ArrowDown', keyCode: 40}, on: {key: '2', keyCode: 98}},
  Numpad6: {off: {key: 'ArrowRight', keyCode: 39}, on: {key: '6', keyCode: 102}},
  Numpad8: {off: {key: 'ArrowUp', keyCode: 38}, on: {key: '8', keyCode: 104}},
  Numpad4: {off: {key: 'ArrowLeft', keyCode: 37}, on: {key: '4', keyCode: 100}},
};

test('the keypad moves the cursor frame with NumLock off only', async () => {
  const game = await k.openGame();
  const {page} = game;
  const cdp = await page.target().createCDPSession();
  const press = async (code, numLock) => {
    const {key, keyCode} = Keypad[code][numLock];
    const shown = await k.presents(page);
    const event = {code, key, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode,
                   location: 3};
    await cdp.send('Input.dispatchKeyEvent', {type: 'rawKeyDown', ...event});
    await cdp.send('Input.dispatchKeyEvent', {type: 'keyUp', ...event});
    await k.settle(page, shown);
  };
  const frameAt = async (row, col) => k.frameColour(await k.canvasPixels(page), row, col);
  try {
    await k.settle(page);
    assert.equal(await frameAt(1, 1), k.White, 'a new game puts the frame on 1, 1');
    const steps = [['Numpad2', 2, 1], ['Numpad6', 2, 2], ['Numpad8', 1, 2], ['Numpad4', 1, 1],
                   ['Numpad4', 1, 9]];
    for (const [code, row, col] of steps) {
      await press(code, 'off');
      assert.equal(await frameAt(row, col), k.White, `${code} puts the frame on ${row}, ${col}`);
    }
    const before = await k.fieldHash(page);
    await press('Numpad2', 'on');
    assert.equal(await frameAt(1, 9), k.White, 'a keypad digit leaves the frame where it was');
    assert.equal(await k.fieldHash(page), before);
    assert.deepEqual(game.uncaught, []);
  } finally {
    await game.close();
  }
});
