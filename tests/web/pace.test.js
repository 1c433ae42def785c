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

// Pages already measured, in order: the two tests below share them, so one
// page serves both unless one of them asks for another.
const pages = [];
async function nthPage(n) {
  while (pages.length <= n)
    pages.push(await paceOfAPage());
  return pages[n];
}

// Another program busy for a second or two can move one page's ratio; the
// fault moves every page's. So a page outside the bounds is followed by
// another before the check fails.
async function withinOnSomePage(attempts, ratioOf, lowest, highest, what) {
  let ratio = 0;
  for (let attempt = 0; attempt < attempts; attempt++) {
    ratio = ratioOf(await nthPage(attempt));
    if (ratio >= lowest && ratio <= highest)
      return;
    console.log(`${what} ${ratio.toFixed(2)} outside ${lowest} to ${highest}; another page`);
  }
  assert.fail(`${what} ${ratio.toFixed(2)}, outside ${lowest} to ${highest}`);
}

test("the count's first passes cost what its later ones do", async () => {
  await withinOnSomePage(2, (pace) => {
    const slots = pace.countingSlotMsPerPass;
    assert.ok(slots.length >= 8, `a count of ${slots.length} quarter seconds`);
    assert.ok(pace.countingPasses > 1000 && pace.pausePasses > 1000, 'both loops were timed');
    const ratio = median(slots.slice(0, 4)) / median(slots);
    console.log(`a pass of the count, quarter second by quarter second: ` +
                `${slots.map(us).join(', ')}; first second / all ${ratio.toFixed(2)}; ` +
                `a pass of the pauses ${us(pace.pauseMsPerPass)} (${pace.pausePasses} passes)`);
    return ratio;
  }, Lowest, Highest, 'first second / all');
});

// The ball's pace is what a pass of the pauses costs against a pass of the
// count: a pause repeats the count's drawing without its reading of the
// clock, in the smaller font the board leaves, so on the desktop a pause
// pass costs 0.37 to 0.39 of a count pass. A page whose loops cost otherwise
// moves its ball as much:
// - with the pace meter reading the clock on every pass the ratio came to
//   0.53 and the ball took 366 ms a cell against 285;
// - with every drawing making a heap copy of the font's name (too long for
//   the browser's 32-bit short strings) to find its mask, a cost that weighs
//   more on the pause's smaller drawing, it came to 0.41 to 0.44 and the ball
//   took 284 to 294 ms a cell against 246, a ninth slower than the desktop's.
// The bounds take a ball a tenth faster or slower than the desktop's and a
// little of the page's noise. The count's figure is the middle quarter
// second, as above.
const PauseLowest = 0.34, PauseHighest = 0.40;
test('a pass of the pauses costs against a pass of the count what it does on the desktop',
     async () => {
  await withinOnSomePage(3, (pace) => {
    const ratio = pace.pauseMsPerPass / median(pace.countingSlotMsPerPass);
    console.log(`a pass of the pauses ${us(pace.pauseMsPerPass)} against one of the count ` +
                `${us(median(pace.countingSlotMsPerPass))}: ${ratio.toFixed(3)}`);
    return ratio;
  }, PauseLowest, PauseHighest, 'pause pass / count pass');
});
