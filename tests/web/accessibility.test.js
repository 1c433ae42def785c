// The page for a player who listens or uses the keyboard alone, read the way
// a screen reader reads it: through Chromium's accessibility tree (DevTools'
// Accessibility.getFullAXTree). The canvas is named and has the focus from
// the start; the page stands centred in a wide window; and the live region
// says what the screen shows change, move by move through a seeded game
// (the seeded_game_script tool gives the game as the game's own code plays
// it): the score, a run cleared, a refused move, the full board.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const {execFileSync} = require('child_process');
const k = require('./kelmo_page');

const Seed = 1;

// The accessibility tree's nodes, and the text a screen reader reads of a
// node: its name, or the names of the text inside it.
async function axTree(client) {
  const {nodes} = await client.send('Accessibility.getFullAXTree');
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const property = (node, name) => (node.properties || []).find((p) => p.name === name)?.value.value;
  const text = (node) => {
    if (node.role?.value === 'StaticText')
      return node.name?.value || '';
    return (node.childIds || []).map((id) => byId.has(id) ? text(byId.get(id)) : '').join('');
  };
  return {nodes, property, text};
}

// What the live region says now, its no-break space (a repeat) let go.
async function spoken(client) {
  const tree = await axTree(client);
  // The text inside a live region is marked live too, and the page's status
  // line (loading, the end of the page) is a live region of its own: play
  // is told in the one that is neither.
  const live = tree.nodes.filter((node) => tree.property(node, 'live') === 'polite' &&
                                           tree.property(node, 'atomic') === true &&
                                           !/^(StaticText|InlineTextBox|status)$/.test(node.role?.value));
  assert.equal(live.length, 1, `one polite, atomic live region for play: ${JSON.stringify(live)}`);
  return tree.text(live[0]).replace(/\u00a0/g, ' ').trim();
}

test('the accessibility tree names the game and its live region follows a seeded game', async () => {
  const tool = process.env.KELMO_SEEDED_GAME_SCRIPT;
  assert.ok(tool && fs.existsSync(tool), 'KELMO_SEEDED_GAME_SCRIPT names the seeded_game_script program');
  const steps = execFileSync(tool, [String(Seed)], {encoding: 'utf8'}).trim().split('\n').slice(1)
    .map((line) => {
      const [, what, fr, fc, tr, tc, score, over] = line.split(' ');
      return {what, from: {row: +fr, col: +fc}, to: {row: +tr, col: +tc}, score: +score, over: over === '1'};
    });

  const game = await k.openGame({seed: Seed, viewport: {width: 1800, height: 900}});
  const {page} = game;
  try {
    await k.settle(page);
    const client = await page.target().createCDPSession();
    await client.send('Accessibility.enable');

    const tree = await axTree(client);
    const canvas = tree.nodes.find((node) => /^Kelmo: a ball game\b/.test(node.name?.value || ''));
    assert.ok(canvas, 'a node names the game');
    assert.equal(tree.property(canvas, 'focusable'), true, 'the game can take the focus');
    assert.equal(tree.property(canvas, 'focused'), true, 'the game has the focus from the start');
    assert.equal(await spoken(client), 'Score 0.');

    // Centred in the wide window, its own size or larger, whole on screen.
    const box = await page.evaluate(() => {
      const rect = document.getElementById('kelmo').getBoundingClientRect();
      return {left: rect.left, right: window.innerWidth - rect.right, top: rect.top,
              bottom: window.innerHeight - rect.bottom};
    });
    assert.ok(Math.abs(box.left - box.right) <= 1, `centred: ${JSON.stringify(box)}`);
    assert.ok(box.top >= 0 && box.bottom >= 0, `whole on screen: ${JSON.stringify(box)}`);

    let score = 0, cleared = 0, refused = 0, said = 'Score 0.';
    for (const [i, step] of steps.entries()) {
      const name = `move ${i + 1} (${step.what})`;
      let shown = await k.presents(page);
      await k.clickCell(page, step.from);
      await k.settle(page, shown);
      shown = await k.presents(page);
      await k.clickCell(page, step.to);
      await k.settle(page, shown);
      if (step.what === 'refused') {
        said = 'No way to that cell: the ball stays.';
        refused++;
      } else if (step.score > score) {
        said = `Run of ${(step.score - score) / 2} balls cleared. Score ${step.score}.`;
        cleared++;
      }
      if (step.over)
        said = `Game over: the board is full. Score ${step.score}. F2 starts a new game.`;
      assert.equal(await spoken(client), said, name);
      score = step.score;
      // A run cleared and a move refused are enough here: the whole game
      // is played in seeded_game.test.js, and the full board's sentence is
      // checked with the rest in the unit tests.
      if (cleared && refused)
        break;
    }
    assert.ok(cleared >= 1 && refused >= 1, 'a run cleared and a move refused');

    // F2: a new game, said with its score.
    const shown = await k.presents(page);
    await page.keyboard.press('F2');
    await k.settle(page, shown);
    assert.equal(await spoken(client), score > 0 ? 'New game. Score 0.' : said, 'after F2');
    assert.deepEqual(game.uncaught, []);
    assert.deepEqual(game.consoleErrors, []);
  } finally {
    await game.close();
  }
});

test('the live region names a file that could not be loaded, met in the middle of a game', async () => {
  const game = await k.openGame({missing: ['arrow.wav'], seed: k.TestSeed});
  const {page} = game;
  try {
    await k.settle(page);
    const client = await page.target().createCDPSession();
    await client.send('Accessibility.enable');
    assert.equal(await spoken(client), 'Score 0.');
    await k.makeAMove(page);
    assert.equal(await spoken(client), 'Not loaded: arrow.wav: No such file or directory');
  } finally {
    await game.close();
  }
});
