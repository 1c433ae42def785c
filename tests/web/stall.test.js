// The page frozen while it counts the machine's speed ("Please wait"), as a
// browser freezes a background tab: the speed measurement must notice and
// count again, so the ball then travels at the pace of an undisturbed page.
//
// Both pages start counting on the turn of the tenth second (the measurement
// waits for the digit 0 when it first reads 7, 8 or 9), so both count for
// the same four seconds.
//
// The fault is a pace far too fast: a count of the one second before the
// freeze taken for the whole count, about four times too fast. So the check
// bounds the pace after a freeze from below only.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const k = require('./kelmo_page');

// A fresh page's own pace spreads with the machine's load: two fresh pages
// came out 25 % apart in one run. So a pace after the freeze at least half
// a fresh page's passes, and a pair that falls short is measured once more
// before the check fails.
const LeastShare = 0.5;

// The digit to continue a frozen count on: one at which the count, started
// on `start`, would have ended (it counts up to four digits on, up to 9 from
// 6), and 7 at the least, so that the count taken again waits for the next
// 0 and then counts as a fresh page's does.
const resumeDigit = (start) => Math.max(start <= 5 ? start + 4 : 9, 7);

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

// Milliseconds a cell takes on the longest straight way of the board.
async function cellPace(page) {
  await k.settle(page);
  const move = straightMove(k.readField(await k.canvasPixels(page)));
  assert.ok(move && move.cells >= 3, 'a straight way of three cells');
  return k.cellPace(page, move);
}

async function paceOfAPage({freezeMs}) {
  await k.untilDigit(7);
  const game = await k.openGame({viewport: {width: 800, height: 700}});
  try {
    if (freezeMs) {
      const cdp = await game.page.target().createCDPSession();
      // Frozen a second into the count: once the page has timed its first
      // passes, and the seconds digit has moved one past the one the count
      // started on.
      await k.until(game.page, () => window.kelmoPage && kelmoPage.pace &&
                                     kelmoPage.pace.countingPasses > 0);
      const start = Math.floor(Date.now() / 1000) % 10;
      await k.untilDigit((start + 1) % 10);
      await cdp.send('Page.setWebLifecycleState', {state: 'frozen'});
      await k.sleep(freezeMs);
      await k.untilDigit(resumeDigit(start));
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
