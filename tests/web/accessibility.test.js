// The page for a player who listens or uses the keyboard alone, read the way
// a screen reader reads it: through Chromium's accessibility tree (DevTools'
// Accessibility.getFullAXTree). The canvas is named and has the focus from
// the start; the page stands centred in a wide window; the live regions say
// the start and a new game, and cut in for a file that could not be loaded;
// ?narration=off leaves no grid and says nothing, and the page looks the
// same either way. The whole game by ear is narration.test.js.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const k = require('./kelmo_page');

// What the live region of the given politeness says now, its no-break space
// (a repeat) let go.
async function spoken(client, politeness = 'polite') {
  const tree = await k.axTree(client);
  // The text inside a live region is marked live too, and the page's status
  // line (loading, the end of the page) is a live region of its own: play
  // is told in the one that is neither.
  const live = tree.nodes.filter((node) => tree.property(node, 'live') === politeness &&
                                           tree.property(node, 'atomic') === true &&
                                           !/^(StaticText|InlineTextBox|status)$/.test(node.role?.value));
  assert.equal(live.length, 1, `one ${politeness}, atomic live region for play: ${JSON.stringify(live)}`);
  return tree.text(live[0]).replace(/\u00a0/g, ' ').trim();
}

test('the accessibility tree names the game, and the live region tells the start and a new game', async () => {
  const game = await k.openGame({seed: k.TestSeed, viewport: {width: 1800, height: 900}});
  const {page} = game;
  try {
    await k.settle(page);
    const client = await k.accessibilityOf(page);

    const tree = await k.axTree(client);
    const canvas = tree.nodes.find((node) => /^Kelmo: a ball game\b/.test(node.name?.value || ''));
    assert.ok(canvas, 'a node names the game');
    assert.equal(tree.property(canvas, 'focusable'), true, 'the game can take the focus');
    assert.equal(tree.property(canvas, 'focused'), true, 'the game has the focus from the start');
    const start = await spoken(client);
    assert.match(start, /^New balls: ([a-z ]+ at row \d, column \d; ){4}[a-z ]+ at row \d, column \d\. Row 1, column 1: .+\. Ready\.$/);
    assert.equal(await spoken(client, 'assertive'), '');

    // Centred in the wide window, its own size or larger, whole on screen.
    const box = await page.evaluate(() => {
      const rect = document.getElementById('kelmo').getBoundingClientRect();
      return {left: rect.left, right: window.innerWidth - rect.right, top: rect.top,
              bottom: window.innerHeight - rect.bottom};
    });
    assert.ok(Math.abs(box.left - box.right) <= 1, `centred: ${JSON.stringify(box)}`);
    assert.ok(box.top >= 0 && box.bottom >= 0, `whole on screen: ${JSON.stringify(box)}`);

    // F2: a new game, then its five balls, the cursor frame back on the first cell.
    const shown = await k.presents(page);
    await page.keyboard.press('F2');
    await k.settle(page, shown);
    assert.match(await spoken(client), /^New game\. New balls: (.+; ){4}.+\.( Row 1, column 1: .+\.)?$/);
    assert.deepEqual(game.uncaught, []);
    assert.deepEqual(game.consoleErrors, []);
  } finally {
    await game.close();
  }
});

// Screen readers hand an application every key, in the mode a page opens in
// (Orca's and NVDA's browse mode, JAWS's virtual cursor), while Tab still
// leaves it; the grid is kept from them until the first board is laid, not
// read as empty cells while the page loads. What the page speaks carries
// the sentences' language. (screen_reader.sh plays it with Orca itself.)
test('the game is an application with keys of its own, the grid is hidden until the first board, Tab leaves', async () => {
  // Where the focus is when the page has loaded, before the program runs:
  // a reader that finds it elsewhere then reads the page in browse mode.
  const focusAtLoad = (page) => page.evaluateOnNewDocument(() => {
    window.addEventListener('load', () => {
      window.focusedAtLoad = document.activeElement?.id;
    });
  });
  const game = await k.openGame({seed: k.TestSeed, beforeLoad: focusAtLoad});
  const {page} = game;
  try {
    await k.until(page, () => 'focusedAtLoad' in window);
    assert.equal(await page.evaluate(() => window.focusedAtLoad), 'kelmo', 'the game has the focus once the page has loaded');
    const client = await k.accessibilityOf(page);
    const shownGrids = (tree) => tree.nodes.filter((node) => !node.ignored && /^(grid|gridcell)$/.test(node.role?.value));
    await k.until(page, () => document.getElementById('kelmo-news').textContent === 'Please wait.');
    assert.deepEqual(shownGrids(await k.axTree(client)), [], 'no grid while the game waits');

    await k.settle(page);
    const tree = await k.axTree(client);
    const canvas = tree.nodes.find((node) => /^Kelmo: a ball game\b/.test(node.name?.value || ''));
    assert.equal(canvas?.role?.value, 'application');
    assert.equal(tree.property(canvas, 'focused'), true);
    const cells = shownGrids(tree).filter((node) => node.role.value === 'gridcell');
    assert.equal(cells.length, 81, 'the grid once the board is laid');
    assert.match(tree.text(cells[0]), /^Row 1, column 1\b/);

    const languages = await page.$$eval('#kelmo-news, #kelmo-alert, #kelmo-board',
                                        (parts) => parts.map((part) => part.lang));
    assert.match(languages[0], /^[a-z]{2,3}(-[A-Za-z0-9]+)*$/, 'the sentences carry their language');
    assert.deepEqual(languages, [languages[0], languages[0], languages[0]]);

    await page.keyboard.press('Tab');
    assert.notEqual(await page.evaluate(() => document.activeElement?.id), 'kelmo', 'Tab leaves the game');
    assert.deepEqual(game.uncaught, []);
    assert.deepEqual(game.consoleErrors, []);
  } finally {
    await game.close();
  }
});

test('the live region cuts in for a file that could not be loaded, met in the middle of a game', async () => {
  const game = await k.openGame({missing: ['arrow.wav'], seed: k.TestSeed});
  const {page} = game;
  try {
    await k.settle(page);
    const client = await k.accessibilityOf(page);
    assert.equal(await spoken(client, 'assertive'), '');
    await k.makeAMove(page);
    assert.equal(await spoken(client, 'assertive'), 'Not loaded: arrow.wav: No such file or directory');
  } finally {
    await game.close();
  }
});

// The grid and the live regions are for screen readers alone: the page shows
// the same pixels without them, and ?narration=off leaves nothing to read.
test('?narration=off takes the grid and the sentences away, and the page looks the same', async () => {
  const pictures = {};
  for (const narration of [undefined, 'off']) {
    const game = await k.openGame({seed: k.TestSeed, narration});
    const {page} = game;
    try {
      await k.settle(page);
      const client = await k.accessibilityOf(page);
      const tree = await k.axTree(client);
      const grids = tree.nodes.filter((node) => node.role?.value === 'grid');
      const live = tree.nodes.filter((node) => /^(polite|assertive)$/.test(tree.property(node, 'live')) &&
                                               tree.property(node, 'atomic') === true &&
                                               !/^(StaticText|InlineTextBox|status)$/.test(node.role?.value));
      const words = live.map((node) => tree.text(node)).join('');
      if (narration === 'off') {
        assert.equal(grids.length, 0, 'no grid');
        assert.equal(words, '', 'nothing said');
      } else {
        assert.equal(grids.length, 1, 'the board as a grid');
        assert.notEqual(words, '', 'the start is said');
      }
      pictures[narration || 'on'] = await page.screenshot({encoding: 'base64'});
      await k.screenshot(page, `narration-${narration || 'on'}.png`);
    } finally {
      await game.close();
    }
  }
  assert.ok(pictures.on === pictures.off, 'the page looks the same with the narration on and off');
});
