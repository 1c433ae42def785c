// The page frozen during "Please wait", as a browser freezes a background
// tab: the speed measurement must notice and count again, so the ball then
// travels at the pace of an undisturbed page.
//
// Both pages start counting on the turn of the tenth second (the measurement
// waits for the digit 0 when it first reads 7, 8 or 9), so both count for
// the same four seconds.
//
// The fault is a pace far too fast: a count cut short by the freeze. A page
// that counted again after the freeze may come out slower than a fresh one,
// not faster: by then the browser runs the drawing on its optimised code,
// while a fresh page counts part of the time on its quick first compilation
// (the README's figures on the page's pace say more). So the check bounds
// the pace after a freeze from below only.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const k = require('./kelmo_page');

// The fault this guards against made the ball nine times too fast. A fresh
// page's own pace spreads widely (the start digit, the browser's compiler,
// the machine's load): two fresh pages came out 25 % apart in one run. So a
// pace after the freeze at least half a fresh page's passes, and a pair
// that falls short is measured once more before the check fails.
const LeastShare = 0.5;

async function untilDigit(digit) {
  while (Math.floor(Date.now() / 1000) % 10 !== digit)
    await k.sleep(10);
}

// The ball with the longest straight run of free cells beside it.
function straightMove(field) {
  let best = null;
  for (const from of field.balls)
    for (const [dr, dc] of [[0, 1], [0, -1], [1, 0], [-1, 0]]) {
      let cells = 0;
      for (let r = from.row + dr, c = from.col + dc;
           r >= 1 && r <= 9 && c >= 1 && c <= 9 && !field.ball(r, c); r += dr, c += dc)
        cells++;
      if (cells > 0 && (!best || cells > best.cells))
        best = {from, to: {row: from.row + dr * cells, col: from.col + dc * cells}, cells};
    }
  return best;
}

// Milliseconds a cell takes: from the press on the goal until the ball
// covers the goal's middle, which it does half a cell before it arrives.
async function cellPace(page) {
  await k.settle(page);
  const move = straightMove(k.readField(await k.canvasPixels(page)));
  assert.ok(move && move.cells >= 3, 'a straight way of three cells');
  await k.clickCell(page, move.from);
  await k.settle(page);
  const x = k.cellX(move.to.col) + 28, y = k.cellY(move.to.row) + 22;
  await page.evaluate((x, y) => {
    const context = document.getElementById('kelmo').getContext('2d');
    const first = context.getImageData(x, y, 1, 1).data.join();
    window.kelmoTiming = {pressed: 0, arrived: 0};
    window.addEventListener('pointerdown', () => { kelmoTiming.pressed = performance.now(); },
                            {capture: true, once: true});
    const watch = setInterval(() => {
      if (context.getImageData(x, y, 1, 1).data.join() !== first) {
        kelmoTiming.arrived = performance.now();
        clearInterval(watch);
      }
    }, 4);
  }, x, y);
  await k.clickCell(page, move.to);
  await k.until(page, () => kelmoTiming.arrived > 0, {timeout: 60000});
  const {pressed, arrived} = await page.evaluate(() => kelmoTiming);
  return (arrived - pressed) / (move.cells - 0.5);
}

async function paceOfAPage({freezeMs}) {
  await untilDigit(7);
  const game = await k.openGame({viewport: {width: 800, height: 700}});
  try {
    if (freezeMs) {
      const cdp = await game.page.target().createCDPSession();
      await k.until(game.page, () => window.kelmoPage && kelmoPage.presents > 0);
      await cdp.send('Page.setWebLifecycleState', {state: 'frozen'});
      await k.sleep(freezeMs);
      await untilDigit(7);
      await cdp.send('Page.setWebLifecycleState', {state: 'active'});
      // The player comes back to the tab: headless Chromium leaves a page
      // hidden after a freeze until it is given the focus again.
      await cdp.send('Emulation.setFocusEmulationEnabled', {enabled: true});
    }
    return await cellPace(game.page);
  } finally {
    await game.close();
  }
}

test('a page frozen while it measures keeps the undisturbed pace', async () => {
  let calm = 0, frozen = 0;
  for (let attempt = 1; attempt <= 2; attempt++) {
    calm = await paceOfAPage({freezeMs: 0});
    frozen = await paceOfAPage({freezeMs: 6000});
    console.log(`undisturbed: ${calm.toFixed(0)} ms a cell; frozen 6 s while measuring: ` +
                `${frozen.toFixed(0)} ms a cell`);
    if (frozen >= LeastShare * calm)
      break;
  }
  assert.ok(frozen >= LeastShare * calm,
            `${frozen.toFixed(0)} ms a cell after the freeze against ${calm.toFixed(0)} ms`);
});
