// The page played by a player who listens: a seeded game played to the full
// board, every choice made from what a screen reader reads (Chromium's
// accessibility tree: the board's grid and the live regions), never from the
// canvas's pixels; once with the keyboard alone, once by activating the
// grid's cells alone, as a screen reader's Enter or double tap does. It hears
// each arrival, a refused move (twice), a run with its cells and points and
// the end of the game; whether a cell is in reach is checked against the
// board; after every move the grid is checked against the canvas, the
// check's own view of the board.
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
const capital = (text) => text[0].toUpperCase() + text.slice(1);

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

// The seeded game played to the full board; `byGrid` picks every cell by
// activating it in the grid, else the cursor frame goes there by the arrows
// and Space picks it.
async function playToTheFullBoard(byGrid) {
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

    // One key or one activation, and what a screen reader then reads.
    const heard = async (act) => {
      const before = liveRegion(tree, 'polite').raw;
      const shown = await k.presents(page);
      await act();
      await k.settle(page, shown);
      tree = await k.axTree(client);
      board = gridBoard(tree);
      const said = liveRegion(tree, 'polite');
      return {...said, changed: said.raw !== before};
    };
    const press = (key) => heard(() => page.keyboard.press(key));
    // A cell's default action, found by its name in the tree alone.
    const activate = (cell) => heard(async () => {
      const name = new RegExp(`^Row ${rowOf(cell)}, column ${colOf(cell)}: `);
      const node = tree.nodes.find((n) => n.role?.value === 'gridcell' && name.test(n.name?.value || ''));
      assert.ok(node, `grid cell ${cell}`);
      const {object} = await client.send('DOM.resolveNode', {backendNodeId: node.backendDOMNodeId});
      await client.send('Runtime.callFunctionOn', {objectId: object.objectId,
                                                   functionDeclaration: 'function() { this.click(); }'});
    });
    let selectedFrom = -1;
    // The cursor frame to a cell with the arrows, the short way round; each
    // step names what changed, and an empty cell whether the selected ball
    // can get there, as the board says.
    const go = async (cell) => {
      for (;;) {
        const from = board.cursor;
        const dr = rowOf(cell) - rowOf(from), dc = colOf(cell) - colOf(from);
        if (!dr && !dc)
          return;
        const key = dc ? ((dc + 9) % 9 <= 4 ? 'ArrowRight' : 'ArrowLeft')
                       : ((dr + 9) % 9 <= 4 ? 'ArrowDown' : 'ArrowUp');
        const said = await press(key);
        const at = board.cursor;
        const named = rowOf(at) === rowOf(from) && Math.abs(colOf(at) - colOf(from)) === 1 ? `Column ${colOf(at)}`
                    : colOf(at) === colOf(from) && Math.abs(rowOf(at) - rowOf(from)) === 1 ? `Row ${rowOf(at)}`
                    : `Row ${rowOf(at)}, column ${colOf(at)}`;
        let holds = board.cells[at] || 'empty';
        if (!board.cells[at] && selectedFrom >= 0)
          holds = reachable(board.cells, selectedFrom).has(at) ? 'in reach' : 'out of reach';
        assert.equal(said.words, `${named}: ${holds}.`, `after ${key}`);
      }
    };
    const pick = async (cell) => {
      if (byGrid)
        return activate(cell);
      await go(cell);
      return press('Space');
    };

    let moves = 0, refusals = 0, runs = 0, score = 0, over = '';
    while (!over) {
      assert.ok(moves < 80, 'the board fills within 80 moves');
      const refusal = refusals < 2 ? findRefusal(board.cells) : null;
      const move = refusal || chooseMove(board.cells, runs === 0);
      assert.ok(move, `a move on the board: ${JSON.stringify(board.cells)}`);
      const colour = board.cells[move.from];
      const selected = await pick(move.from);
      assert.equal(selected.words, `${capital(colour)} selected.`);
      selectedFrom = move.from;
      if (moves === 3) {
        // The row read without moving: the page's R is the game's.
        const row = await press('r');
        assert.match(row.words, new RegExp(`^Row ${rowOf(move.from)}: .*\\b${colOf(move.from)} ${colour}\\b`));
      }
      const said = await pick(move.to);
      selectedFrom = -1;
      assert.ok(said.changed, 'every move is news');
      if (refusal) {
        assert.equal(said.words, 'No way to that cell. No ball selected.');
        assert.equal(board.cells[move.from], colour, 'the refused ball stays');
        refusals++;
        continue;
      }
      moves++;
      assert.ok(said.words.startsWith(`${capital(colour)} moved.`), `the arrival: ${said.words}`);
      if (!said.words.includes(' removed: '))
        assert.equal(board.cells[move.to], colour, `the ball stands where it was sent: ${said.words}`);
      for (const run of said.words.matchAll(/(\w[\w ]*) run of (\d+) removed: ([^.]*)\. (\d+) points\./g)) {
        assert.equal(+run[4], 2 * +run[2], `two points a ball: ${run[0]}`);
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
}

test('a seeded game played to the full board by keyboard, from the accessibility tree alone',
     () => playToTheFullBoard(false));

test('a seeded game played to the full board by activating the grid\'s cells, no arrow key pressed',
     () => playToTheFullBoard(true));
