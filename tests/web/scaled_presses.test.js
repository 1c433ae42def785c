// On screens that scale the page by 125 % or 150 %, each canvas pixel can
// be pressed: presses at the centres of canvas pixels 568 and 569 on row 300
// fall on either side of the sound switch's left edge, whether the canvas is
// shown in whole device pixels or smoothly at the largest size that fits.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const k = require('./kelmo_page');

// How the page shows the canvas: CSS pixels a canvas pixel, and the largest
// that would fit beside the lines.
const shown = (page) => page.evaluate(() => {
  const rect = document.getElementById('kelmo').getBoundingClientRect();
  return {scale: rect.width / 737, ratio: devicePixelRatio, right: rect.right, bottom: rect.bottom,
          width: innerWidth, height: innerHeight, crisp: kelmoPage.crisp};
});

// Where a canvas pixel is less than a CSS pixel wide, whole CSS pixels
// cannot tell 568 from 569.
const screens = [
  {deviceScaleFactor: 1.25, width: 640, height: 560},   // one device pixel a canvas pixel
  {deviceScaleFactor: 1.25, width: 1200, height: 1000}, // two device pixels a canvas pixel
  {deviceScaleFactor: 1.25, width: 1000, height: 800},  // smoothly at the largest size
  {deviceScaleFactor: 1.5, width: 560, height: 480},    // one device pixel a canvas pixel
  {deviceScaleFactor: 1.5, width: 1100, height: 1000},  // two device pixels a canvas pixel
  {deviceScaleFactor: 1.5, width: 1000, height: 800},   // smoothly at the largest size
];

test('presses at 125 % and 150 % land on the canvas pixel under them', async () => {
  const game = await k.openGame({viewport: screens[0]});
  const {page} = game;
  try {
    await k.settle(page);
    const ways = new Set();
    for (const screen of screens) {
      await page.setViewport(screen);
      await k.until(page, (fitted) => kelmoPage.fittedTo === fitted,
                    {arg: `${screen.width}x${screen.height}@${screen.deviceScaleFactor}`});
      const view = await shown(page);
      ways.add(view.crisp ? 'crisp' : 'smooth');
      await k.screenshot(page, `scaled-${screen.deviceScaleFactor}-${screen.width}x${screen.height}.png`);
      const label = `${screen.deviceScaleFactor} at ${screen.width}x${screen.height}`;
      assert.ok(view.right <= view.width && view.bottom <= view.height, `${label}: canvas on screen`);
      // The whole-pixel scale, or the largest that fits (lines under it take < 30 px).
      const largest = Math.min(view.width / 737, (view.height - 30) / 586);
      // Layout keeps sizes in 64ths of a pixel.
      const devicePixels = view.scale * view.ratio;
      if (view.crisp)
        assert.ok(Math.abs(devicePixels - Math.round(devicePixels)) < 1e-3 &&
                  view.scale >= 0.85 * largest, `${label}: whole device pixels, ${view.scale}`);
      else
        assert.ok(view.scale >= largest - 1e-3, `${label}: the largest size, ${view.scale} < ${largest}`);

      const before = await k.soundPicture(page);
      const shownCount = await k.presents(page);
      await k.clickCanvas(page, 568, 300);
      await k.clickCanvas(page, 569, 300);
      await k.settle(page, shownCount);
      const after = await k.soundPicture(page);
      // 568 is outside the switch, 569 inside: one switch, so a new picture.
      assert.notEqual(after, before, `${label}: 568 and 569 together switch the sound once`);
      const still = await k.presents(page);
      await k.clickCanvas(page, 568, 300);
      await page.keyboard.press('ArrowRight'); // handled after the press: something to wait for
      await k.settle(page, still);
      assert.equal(await k.soundPicture(page), after, `${label}: 568 alone does not switch it`);
    }
    assert.deepEqual([...ways].sort(), ['crisp', 'smooth'], 'both ways of showing the canvas');
    assert.deepEqual(game.uncaught, []);
    assert.deepEqual(game.consoleErrors, []);
  } finally {
    await game.close();
  }
});
