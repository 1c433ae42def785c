// The page played by a player who listens: a seeded game played to the full
// board with the keyboard alone, every choice made from what a screen reader
// reads (Chromium's accessibility tree: the board's grid and the live
// regions), never from the canvas's pixels. It hears each arrival, a refused
// move (twice), a run with its points and the end of the game; after every
// move the grid is checked against the canvas, the check's own view of the
// board. The board's grid reads like a table; ?narration=off takes it and
// the sentences away, and the page looks the same either way.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const k = require('./kelmo_page');

// What a live region of the given politeness says: its text as it stands
// (a repeat carries a no-break space), and the words.
function liveRegion(tree, politeness) {
  const live = tree.nodes.filter((node) => tree.property(node, 'live') === politeness &&
                                           tree.property(node, 'atomic') === true &&
                                           !/^(StaticText|InlineTextBox|status)$/.test(node.role?.value));
  assert.equal(live.length, 1, `one ${politeness} live region: ${JSON.stringify(live)}`);
  const raw = tree.text(live[0]);
  return {raw, words: raw.replace(/\u00a0/g, ' ').trim()};
}

const Colours = ['red', 'green', 'blue', 'yellow', 'sky blue', 'purple'];

// The board as its grid reads: 81 cells row by row, each the colour of its
// ball or null, and the cell marked active (the cursor frame).
function gridBoard(tree) {
  const grids = tree.nodes.filter((node) => node.role?.value === 'grid');
  assert.equal(grids.length, 1, 'one grid');
  const rows = tree.children(grids[0]).filter((node) => node.role?.value === 'row');
  assert.equal(rows.length, 9, 'nine rows');
  const cells = [];
  let cursor = -1;
  rows.forEach((row, r) => {
    const line = tree.children(row).filter((node) => node.role?.value === 'gridcell');
    assert.equal(line.length, 9, `nine cells in row ${r + 1}`);
    line.forEach((cell, c) => {
      const name = cell.name?.value || '';
      const match = /^Row (\d), column (\d): (empty|(.+) ball, .+ mark)$/.exec(name);
      assert.ok(match && +match[1] === r + 1 && +match[2] === c + 1, `cell ${r + 1}, ${c + 1}: "${name}"`);
      if (match[4])
        assert.ok(Colours.includes(match[4]), `a colour of the game: ${name}`);
      cells.push(match[4] || null);
      if (tree.property(cell, 'selected') === true) {
        assert.equal(cursor, -1, 'one active cell');
        cursor = r * 9 + c;
      }
    });
  });
  assert.notEqual(cursor, -1, 'the cursor frame\'s cell is marked');
  return {cells, cursor};
}

const rowOf = (cell) => Math.floor(cell / 9) + 1, colOf = (cell) => cell % 9 + 1;

// Every empty cell the ball at `from` can reach, with the length of the way.
function reachable(cells, from) {
  const distance = new Map([[from, 0]]), queue = [from];
  while (queue.length) {
    const cell = queue.shift();
    for (const [dr, dc] of [[0, 1], [1, 0], [0, -1], [-1, 0]]) {
      const r = rowOf(cell) + dr, c = colOf(cell) + dc, next = (r - 1) * 9 + c - 1;
      if (r >= 1 && r <= 9 && c >= 1 && c <= 9 && cells[next] === null && !distance.has(next)) {
        distance.set(next, distance.get(cell) + 1);
        queue.push(next);
      }
    }
  }
  distance.delete(from);
  return distance;
}

// The longest line of the colour that a ball from `from` would stand in at `to`.
function lineAt(cells, from, to, colour) {
  let longest = 0;
  for (const [dr, dc] of [[0, 1], [1, 0], [1, 1], [-1, 1]]) {
    let length = 1;
    for (const sense of [1, -1])
      for (let step = 1; ; step++) {
        const r = rowOf(to) + sense * step * dr, c = colOf(to) + sense * step * dc;
        const cell = (r - 1) * 9 + c - 1;
        if (r < 1 || r > 9 || c < 1 || c > 9 || cell === from || cells[cell] !== colour)
          break;
        length++;
      }
    longest = Math.max(longest, length);
  }
  return longest;
}

// The next move: while no run was heard, the short move that makes the
// longest line; then the shortest move that makes no run, to fill the board.
function chooseMove(cells, wantRun) {
  let best = null;
  cells.forEach((colour, from) => {
    if (colour === null)
      return;
    for (const [to, way] of reachable(cells, from)) {
      if (way > 3)
        continue;
      const line = lineAt(cells, from, to, colour);
      const worth = wantRun ? line * 10 - way : (line >= 5 ? -100 : 0) - way;
      if (!best || worth > best.worth)
        best = {from, to, worth};
    }
  });
  return best;
}

// A ball and an empty cell it cannot reach, if the board has one.
function findRefusal(cells) {
  for (let from = 0; from < 81; from++) {
    if (cells[from] === null)
      continue;
    const ways = reachable(cells, from);
    const to = cells.findIndex((colour, cell) => colour === null && !ways.has(cell));
    if (to >= 0 && ways.size > 0)
      return {from, to};
  }
  return null;
}

test('a seeded game played to the full board by keyboard, from the accessibility tree alone', async () => {
  const game = await k.openGame({seed: k.TestSeed});
  const {page} = game;
  try {
    await k.settle(page);
    const client = await k.accessibilityOf(page);
    let tree = await k.axTree(client);
    let board = gridBoard(tree);
    assert.match(liveRegion(tree, 'polite').words, /^New balls: .*\. Row 1, column 1: empty\. Ready\.$/);
    assert.equal(board.cells.filter((cell) => cell !== null).length, 5, 'five balls to start');
    // What an empty cell looks like, from the canvas while most cells are.
    const first = k.readField(await k.canvasPixels(page));
    const emptyCell = board.cells.indexOf(null);
    const emptyLook = first.picture(rowOf(emptyCell), colOf(emptyCell));

    // One key, and what a screen reader then reads.
    const press = async (key) => {
      const before = liveRegion(tree, 'polite').raw;
      const shown = await k.presents(page);
      await page.keyboard.press(key);
      await k.settle(page, shown);
      tree = await k.axTree(client);
      board = gridBoard(tree);
      const said = liveRegion(tree, 'polite');
      return {...said, changed: said.raw !== before};
    };
    // The cursor frame to a cell with the arrows, the short way round.
    const go = async (cell) => {
      for (;;) {
        const dr = rowOf(cell) - rowOf(board.cursor), dc = colOf(cell) - colOf(board.cursor);
        if (!dr && !dc)
          return;
        const key = dc ? ((dc + 9) % 9 <= 4 ? 'ArrowRight' : 'ArrowLeft')
                       : ((dr + 9) % 9 <= 4 ? 'ArrowDown' : 'ArrowUp');
        const said = await press(key);
        const at = board.cursor;
        assert.match(said.words, new RegExp(`^Row ${rowOf(at)}, column ${colOf(at)}: `), `after ${key}`);
      }
    };
    const place = (cell) => `row ${rowOf(cell)}, column ${colOf(cell)}`;

    let moves = 0, refusals = 0, runs = 0, score = 0, over = '';
    while (!over) {
      assert.ok(moves < 80, 'the board fills within 80 moves');
      const refusal = refusals < 2 ? findRefusal(board.cells) : null;
      const move = refusal || chooseMove(board.cells, runs === 0);
      assert.ok(move, `a move on the board: ${JSON.stringify(board.cells)}`);
      const colour = board.cells[move.from];
      await go(move.from);
      const selected = await press('Space');
      assert.match(selected.words, new RegExp(`^Selected: ${colour} ball, .+ mark, ${place(move.from)}\\.$`));
      await go(move.to);
      const said = await press('Space');
      assert.ok(said.changed, 'every move is news');
      if (refusal) {
        assert.equal(said.words, 'No way to that cell. No ball selected.');
        assert.equal(board.cells[move.from], colour, 'the refused ball stays');
        refusals++;
        continue;
      }
      moves++;
      assert.ok(said.words.startsWith(`${colour[0].toUpperCase()}${colour.slice(1)} ball, `) &&
                said.words.includes(` mark, moved to ${place(move.to)}.`), `the arrival: ${said.words}`);
      for (const run of said.words.matchAll(/(\w[\w ]*) run of (\d+) balls removed, (\d+) points\./g)) {
        assert.equal(+run[3], 2 * +run[2], `two points a ball: ${run[0]}`);
        runs++;
      }
      const told = /Score (\d+)\./.exec(said.words);
      if (told) {
        assert.ok(+told[1] > score, `the score grows: ${said.words}`);
        score = +told[1];
      }

      // The grid against the canvas: the same cells hold balls, and cells
      // named alike look alike.
      const field = k.readField(await k.canvasPixels(page));
      const looks = new Map();
      board.cells.forEach((colour, cell) => {
        const r = rowOf(cell), c = colOf(cell);
        assert.equal(field.picture(r, c) !== emptyLook, colour !== null,
                     `move ${moves}: the grid and the canvas at ${r}, ${c}`);
        if (colour !== null) {
          if (!looks.has(colour))
            looks.set(colour, field.picture(r, c));
          assert.equal(field.picture(r, c), looks.get(colour), `move ${moves}: every ${colour} ball looks alike`);
        }
      });
      over = liveRegion(tree, 'assertive').words;
    }
    assert.equal(over, `Game over, the board is full. Final score ${score}. Press F2 for a new game.`);
    assert.equal(board.cells.filter((cell) => cell === null).length, 0, 'the grid is full');
    assert.ok(runs >= 1, 'a run was heard');
    assert.equal(refusals, 2, 'a refused move, twice, heard both times');
    assert.deepEqual(game.uncaught, []);
    assert.deepEqual(game.consoleErrors, []);
  } finally {
    await game.close();
  }
});
