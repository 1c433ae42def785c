// One whole game from a fixed seed (?seed=1), compared board by board with
// the same game played by the game's own code (the seeded_game_script tool,
// which the unit tests check and the desktop and Windows end-to-end tests
// replay too): the first board, a move that clears its run, a refused move,
// and play on to the full board and the game-over picture. After every press
// the live regions say what the headless program says after the same press
// of the same game (pinned in tests/headless/seeded_narration.txt): the
// narration is the same on every backend.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const {execFileSync} = require('child_process');
const k = require('./kelmo_page');

const Seed = 1;

// What the headless program says after each press of the seeded game, press
// by press: the indented sentences under each "click" line (not those under
// a key it was also given to read the board: this game presses none).
function pinnedNarration() {
  const file = path.join(__dirname, '..', 'headless', 'seeded_narration.txt');
  const presses = [];
  let press = null;
  for (const line of fs.readFileSync(file, 'utf8').split('\n')) {
    if (line.startsWith('click '))
      presses.push(press = []);
    else if (!line.startsWith('  '))
      press = null;
    else if (press)
      press.push(line.trim());
  }
  return presses;
}

// The end of the game cuts in (#kelmo-alert); the rest waits for a pause
// (#kelmo-news). A handler's sentences go out together.
const GameOverWords = 'Game over';
async function hears(page, sentences, name) {
  const want = {
    polite: sentences.filter((s) => !s.startsWith(GameOverWords)).join(' '),
    assertive: sentences.filter((s) => s.startsWith(GameOverWords)).join(' '),
  };
  const said = () => page.evaluate(() => ({
    polite: document.getElementById('kelmo-news').textContent.replace(/\u00a0$/, ''),
    assertive: document.getElementById('kelmo-alert').textContent.replace(/\u00a0$/, ''),
  }));
  try {
    await k.until(page, (want) => {
      const text = (id) => document.getElementById(id).textContent.replace(/\u00a0$/, '');
      return text('kelmo-news') === want.polite &&
             (want.assertive === '' || text('kelmo-alert') === want.assertive);
    }, {arg: want, timeout: 10000});
  } catch (error) {
    const now = await said();
    assert.equal(now.polite, want.polite, `${name}: the polite region`);
    assert.equal(now.assertive, want.assertive, `${name}: the assertive region`);
    throw error;
  }
}

// A 24-bit bottom-up BMP's pixels as 0xRRGGBB numbers, row by row from the top.
function bmpPixels(file) {
  const bytes = fs.readFileSync(file);
  const offset = bytes.readUInt32LE(10), width = bytes.readInt32LE(18), height = bytes.readInt32LE(22);
  assert.equal(bytes.readUInt16LE(28), 24, `${file} has 24 bits a pixel`);
  const stride = Math.ceil(width * 3 / 4) * 4;
  const pixels = [];
  for (let y = 0; y < height; y++) {
    const row = offset + (height - 1 - y) * stride;
    for (let x = 0; x < width; x++)
      pixels.push(bytes[row + 3 * x + 2] << 16 | bytes[row + 3 * x + 1] << 8 | bytes[row + 3 * x]);
  }
  return {width, height, at: (x, y) => pixels[y * width + x]};
}

// The field as nine rows: '.' for the empty cell, 2 to 7 for that ball, '?'
// for anything else; the middle of each cell, the empty cell's mark left out.
function colourRows(screen, pictures) {
  const rows = [];
  for (let row = 1; row <= 9; row++) {
    let text = '';
    for (let col = 1; col <= 9; col++) {
      const x = k.cellX(col), y = k.cellY(row);
      const found = Object.entries(pictures).find(([name, picture]) => {
        for (let dy = 20; dy <= 35; dy++)
          for (let dx = 20; dx <= 35; dx++) {
            const mark = name === '.' && dx === 27 && (dy === 27 || dy === 28);
            if (!mark && screen.at(x + dx, y + dy) !== picture.at(dx, dy))
              return false;
          }
        return true;
      });
      text += found ? found[0] : '?';
    }
    rows.push(text);
  }
  return rows.join(' ');
}

const shows = (screen, picture, left, top) => {
  for (let y = 0; y < picture.height; y++)
    for (let x = 0; x < picture.width; x++)
      if (screen.at(left + x, top + y) !== picture.at(x, y))
        return false;
  return true;
};

const scorePicture = (screen) => {
  const parts = [];
  for (let y = 143; y < 200; y++)
    for (let x = 575; x < 715; x++)
      parts.push(screen.at(x, y));
  return parts.join(',');
};

test('a whole game from a seed, as the game\'s code plays it', async () => {
  const tool = process.env.KELMO_SEEDED_GAME_SCRIPT;
  assert.ok(tool && fs.existsSync(tool), 'KELMO_SEEDED_GAME_SCRIPT names the seeded_game_script program');
  const lines = execFileSync(tool, [String(Seed)], {encoding: 'utf8'}).trim().split('\n');
  const first = lines[0].split(' ');
  assert.equal(first[0], 'first');
  const steps = lines.slice(1).map((line) => {
    const [, what, fr, fc, tr, tc, score, over, ...rows] = line.split(' ');
    return {what, from: {row: +fr, col: +fc}, to: {row: +tr, col: +tc}, score: +score,
            over: over === '1', rows: rows.join(' ')};
  });

  const pictures = {'.': bmpPixels(path.join(k.siteDir, 'kelmo00.bmp'))};
  for (const colour of ['2', '3', '4', '5', '6', '7'])
    pictures[colour] = bmpPixels(path.join(k.siteDir, `kelmo0${colour}.bmp`));
  const gameOver = bmpPixels(path.join(k.siteDir, 'kelmo13.bmp'));

  const narration = pinnedNarration();
  assert.equal(narration.length, 2 * steps.length, 'the pinned narration has two presses a move');

  const game = await k.openGame({seed: Seed});
  const {page} = game;
  try {
    await k.settle(page);
    let screen = await k.canvasPixels(page);
    assert.equal(colourRows(screen, pictures), first.slice(1).join(' '), 'the first board');
    assert.ok(!shows(screen, gameOver, 574, 420), 'no game-over picture at the start');
    let score = 0, scoreShown = scorePicture(screen), cleared = 0, refused = 0;

    for (const [i, step] of steps.entries()) {
      const name = `move ${i + 1} (${step.what}, ${step.from.row},${step.from.col} to ${step.to.row},${step.to.col})`;
      let shown = await k.presents(page);
      await k.clickCell(page, step.from);
      await k.settle(page, shown);
      assert.equal(k.frameColour(await k.canvasPixels(page), step.from.row, step.from.col), k.Yellow,
                   `${name}: the ball is selected`);
      await hears(page, narration[2 * i], `${name}, the ball pressed`);
      shown = await k.presents(page);
      await k.clickCell(page, step.to);
      await k.settle(page, shown);
      screen = await k.canvasPixels(page);
      assert.equal(colourRows(screen, pictures), step.rows, `${name}: the board`);
      await hears(page, narration[2 * i + 1], `${name}, the goal pressed`);
      assert.equal(k.frameColour(screen, step.to.row, step.to.col), k.White, `${name}: the cursor frame`);
      const scoreNow = scorePicture(screen);
      if (step.score === score)
        assert.equal(scoreNow, scoreShown, `${name}: the score's picture stays`);
      else
        assert.notEqual(scoreNow, scoreShown, `${name}: the score's picture changes`);
      if (step.what === 'refused')
        refused++;
      else if (step.score - score === 10)
        cleared++;
      score = step.score;
      scoreShown = scoreNow;
      assert.equal(shows(screen, gameOver, 574, 420), step.over, `${name}: the game-over picture`);
    }
    assert.ok(steps.length > 0 && steps[steps.length - 1].over, 'the game ends');
    assert.ok(cleared >= 1 && refused >= 1, 'a run cleared and a move refused');
    assert.deepEqual(game.uncaught, []);
    assert.deepEqual(game.consoleErrors, []);
  } finally {
    await game.close();
  }
});
