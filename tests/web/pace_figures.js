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

async function untilDigit(digit) {
  while (Math.floor(Date.now() / 1000) % 10 !== digit)
    await k.sleep(10);
}

async function main() {
  const seed = Number(process.argv[2]);
  const slowDown = Number(process.argv[3] || 1);
  const digit = Number(process.argv[4] || 7);
  const game = await k.openGame({seed, viewport: {width: 800, height: 700}, cpuSlowDown: slowDown,
                                 beforeLoad: () => untilDigit(digit)});
  try {
    const page = game.page;
    await k.settle(page);
    const move = k.findMove(k.readField(await k.canvasPixels(page)));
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
    await k.until(page, () => kelmoTiming.arrived > 0, {timeout: 120000});
    const {pressed, arrived} = await page.evaluate(() => kelmoTiming);
    await k.settle(page);
    const pace = await page.evaluate(() => kelmoPage.pace);
    // The ball covers the goal's middle half a cell before it arrives.
    console.log(JSON.stringify({
      slowDown, move, cellMs: (arrived - pressed) / (move.cells - 0.5),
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
