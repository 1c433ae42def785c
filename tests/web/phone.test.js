// A phone: 390x844 CSS pixels at 3 device pixels each, touch only. The
// canvas takes the screen's width in portrait and its height in landscape,
// the page never scrolls, a tap is one press at once, and keys still work.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const k = require('./kelmo_page');

const portrait = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const landscape = {...portrait, width: 844, height: 390};

// Where the canvas and the lines are, and how far the page could scroll,
// once the page has laid itself out anew: a turned phone tells the page its
// new size before the page has answered it, so the layout is read two frames
// later.
const layout = (page) => page.evaluate(() => new Promise((done) => {
  requestAnimationFrame(() => requestAnimationFrame(done));
})).then(() => page.evaluate(() => {
  const box = (id) => {
    const rect = document.getElementById(id).getBoundingClientRect();
    return {left: rect.left, top: rect.top, right: rect.right, bottom: rect.bottom, width: rect.width,
            height: rect.height};
  };
  const root = document.scrollingElement;
  return {canvas: box('kelmo'), status: box('kelmo-status'), width: innerWidth, height: innerHeight,
          scrollWidth: root.scrollWidth, scrollHeight: root.scrollHeight};
}));

function assertFits(view, label) {
  assert.ok(view.scrollWidth <= view.width && view.scrollHeight <= view.height,
            `${label}: the page does not scroll (${view.scrollWidth}x${view.scrollHeight})`);
  const {canvas} = view;
  assert.ok(canvas.left >= 0 && canvas.top >= 0 && canvas.right <= view.width + 0.01 &&
            canvas.bottom <= view.height + 0.01, `${label}: the canvas is on the screen`);
  assert.ok(view.status.bottom <= view.height + 0.01, `${label}: the status line is on the screen`);
}

async function tapCanvas(page, x, y) {
  const box = await page.evaluate(() => {
    const rect = document.getElementById('kelmo').getBoundingClientRect();
    return {left: rect.left, top: rect.top, scale: rect.width / 737};
  });
  await page.touchscreen.tap(box.left + (x + 0.5) * box.scale, box.top + (y + 0.5) * box.scale);
}
const tapCell = (page, cell) => tapCanvas(page, k.cellX(cell.col) + 28, k.cellY(cell.row) + 20);

test('a phone in portrait: the full width, taps that select and move, one switch a tap', async () => {
  // A fixed seed: new balls could otherwise land on the cell the move leaves.
  const game = await k.openGame({viewport: portrait, seed: k.TestSeed});
  const {page} = game;
  try {
    await k.settle(page);
    let view = await layout(page);
    assertFits(view, 'portrait');
    assert.ok(view.canvas.width >= 0.9 * view.width,
              `the board takes ${view.canvas.width} of ${view.width} CSS pixels`);
    await k.screenshot(page, 'phone-portrait.png');

    let field = k.readField(await k.canvasPixels(page));
    const move = k.findMove(field);
    assert.ok(move, 'a ball can move');
    const ball = field.picture(move.from.row, move.from.col);

    let shown = await k.presents(page);
    await tapCell(page, move.from);
    await k.settle(page, shown);
    assert.equal(k.frameColour(await k.canvasPixels(page), move.from.row, move.from.col), k.Yellow,
                 'a tap selects the ball');

    shown = await k.presents(page);
    await tapCell(page, move.to);
    await k.settle(page, shown);
    field = k.readField(await k.canvasPixels(page));
    assert.equal(field.picture(move.to.row, move.to.col), ball, 'a second tap moves the ball');
    assert.ok(!field.ball(move.from.row, move.from.col));

    // One tap on the sound switch, then a key: by the time the key has
    // moved the cursor frame, any press the browser made up after the tap
    // would have come too.
    const sound = await k.soundPicture(page);
    const screen = await k.canvasPixels(page);
    shown = await k.presents(page);
    await tapCanvas(page, 640, 317);
    await k.settle(page, shown);
    const switched = await k.soundPicture(page);
    assert.notEqual(switched, sound, 'the tap switches the sound');
    const cursor = [];
    for (let row = 1; row <= 9; row++)
      for (let col = 1; col <= 9; col++)
        if (k.frameColour(screen, row, col) === k.White)
          cursor.push({row, col});
    assert.equal(cursor.length, 1, 'one cursor frame');
    shown = await k.presents(page);
    await page.keyboard.press('ArrowDown');
    await k.settle(page, shown);
    const below = {row: cursor[0].row % 9 + 1, col: cursor[0].col};
    assert.equal(k.frameColour(await k.canvasPixels(page), below.row, below.col), k.White,
                 'the keyboard moves the cursor frame');
    assert.equal(await k.soundPicture(page), switched, 'the tap switched the sound exactly once');
    assert.equal(await page.evaluate(() => kelmoPage.presses), 3, 'three taps, three presses');

    assert.deepEqual(game.uncaught, []);
    assert.deepEqual(game.consoleErrors, []);
  } finally {
    await game.close();
  }
});

test('a phone held either way keeps the canvas and the lines on the screen', async () => {
  // A missing picture and a missing cue make lines under the canvas.
  const missing = ['kelmo10.bmp', 'online.wav'];
  const game = await k.openGame({viewport: landscape, missing});
  const {page} = game;
  try {
    await k.settle(page);
    await k.until(page, (count) => document.querySelectorAll('#kelmo-lines li').length >= count,
                  {arg: missing.length});
    let view = await layout(page);
    assertFits(view, 'landscape');
    assert.ok(view.canvas.height >= 0.95 * view.height,
              `the board takes ${view.canvas.height} of ${view.height} CSS pixels`);
    await k.screenshot(page, 'phone-landscape.png');

    await page.setViewport(portrait);
    await k.until(page, () => innerWidth === 390);
    view = await layout(page);
    assertFits(view, 'portrait with lines');
    assert.ok(view.canvas.width >= 0.9 * view.width);

    // The game ends; the line that says so comes on the screen too.
    await page.keyboard.press('Escape');
    await k.until(page, () => kelmoPage.ended, {timeout: 60000});
    view = await layout(page);
    assertFits(view, 'portrait after the end');
    await page.setViewport(landscape);
    await k.until(page, () => innerWidth === 844);
    view = await layout(page);
    assertFits(view, 'landscape after the end');
    assert.ok(view.canvas.height >= 0.95 * view.height);
    await k.screenshot(page, 'phone-landscape-ended.png');
    assert.deepEqual(game.uncaught, []);
  } finally {
    await game.close();
  }
});
