// Measures the page's pace for scripts/figures.sh: the milliseconds a cell
// of a ball's travel takes in a fresh page, with the CPU slowed down as
// DevTools does when asked, and what a pass of the game's busy loops cost.
// The page loads on the seconds digit given (7 unless told), early enough
// that its count waits for the next 0 and counts from 0 to 4, as the other
// backends' do; the line says how long the count took.
// A figure, not a test: it prints one line of JSON and asserts nothing.
//
// Usage: node tests/web/pace_figures.js <seed> [CPU slow-down, 1 = none] [digit]
'use strict';
const k = require('./kelmo_page');

async function main() {
  const seed = Number(process.argv[2]);
  const slowDown = Number(process.argv[3] || 1);
  const digit = Number(process.argv[4] || 7);
  const game = await k.openGame({seed, viewport: {width: 800, height: 700}, cpuSlowDown: slowDown,
                                 beforeLoad: () => k.untilDigit(digit)});
  try {
    const page = game.page;
    await k.settle(page);
    const move = k.findMove(k.readField(await k.canvasPixels(page)));
    const cellMs = await k.cellPace(page, move, {timeout: 120000});
    await k.settle(page);
    const pace = await page.evaluate(() => kelmoPage.pace);
    console.log(JSON.stringify({
      slowDown, move, cellMs,
      countSeconds: pace.countingSlotMsPerPass.length / 4,
      countingMsPerPass: pace.countingMsPerPass, pauseMsPerPass: pace.pauseMsPerPass,
    }));
  } finally {
    await game.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
