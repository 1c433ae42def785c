// The page's start-up speed measurement counts at the speed its code keeps
// for the rest of the game. The page times each pass of the count (a drawing
// and a reading of the clock) quarter second by quarter second
// (kelmoPage.pace): its first second against the count as a whole, both
// within one count, is a ratio that the machine's speed does not move. Each
// is the middle quarter second (the faster of the middle two in the first
// second's four), so that another program taking the processor for a
// moment does not count.
//
// The fault is a count that starts on the browser's quick first compilation
// of the program and goes on on optimised code: its first passes cost
// several times as much, so it counts too few, promises pauses that turn out
// shorter, and the ball travels too fast all game.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const k = require('./kelmo_page');

const Lowest = 0.8, Highest = 1.25;
const us = (ms) => `${(ms * 1000).toFixed(2)} µs`;

// The middle value; of an even number, the lower of the middle two.
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) / 2)];

// One fresh page: its pace figures after a move, so that the pauses are
// timed too, for the log.
async function paceOfAPage() {
  const game = await k.openGame({seed: k.TestSeed, viewport: {width: 800, height: 700}});
  try {
    const page = game.page;
    await k.settle(page);
    const move = k.findMove(k.readField(await k.canvasPixels(page)));
    assert.ok(move, 'a ball that can move');
    const presents = await k.presents(page);
    await k.clickCell(page, move.from);
    await k.clickCell(page, move.to);
    await k.settle(page, presents + 2);
    return await page.evaluate(() => kelmoPage.pace);
  } finally {
    await game.close();
  }
}

// Another program busy for a second or two can move one page's ratio; the
// fault moves every page's. So a page outside the bounds is followed by a
// second one before the check fails.
test("the count's first passes cost what its later ones do", async () => {
  let ratio = 0;
  for (let attempt = 1; attempt <= 2; attempt++) {
    const pace = await paceOfAPage();
    const slots = pace.countingSlotMsPerPass;
    assert.ok(slots.length >= 8, `a count of ${slots.length} quarter seconds`);
    assert.ok(pace.countingPasses > 1000 && pace.pausePasses > 1000, 'both loops were timed');
    ratio = median(slots.slice(0, 4)) / median(slots);
    console.log(`a pass of the count, quarter second by quarter second: ` +
                `${slots.map(us).join(', ')}; first second / all ${ratio.toFixed(2)}; ` +
                `a pass of the pauses ${us(pace.pauseMsPerPass)} (${pace.pausePasses} passes)`);
    if (ratio >= Lowest && ratio <= Highest)
      break;
  }
  assert.ok(ratio >= Lowest && ratio <= Highest,
            `first second / all ${ratio.toFixed(2)}, outside ${Lowest} to ${Highest}`);
});
