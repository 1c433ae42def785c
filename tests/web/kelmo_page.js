// Opens the built site in headless Chromium and reads the game off its
// canvas: the cells of the field, the frames around them, the side panel.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const {serveSite} = require('./site_server');

const siteDir = path.resolve(process.env.KELMO_SITE_DIR || path.join(__dirname, '../../build-web/site'));
const chromium = process.env.KELMO_CHROMIUM || '/usr/bin/chromium';

// The field's geometry on the canvas: field cell (row, col), 1 to 9, has its
// top-left corner at (56 col - 24, 56 row - 29).
const CellSize = 56;
const cellX = (col) => CellSize * (col + 1) - 80;
const cellY = (row) => CellSize * (row + 1) - 85;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The seed the tests that count balls play with: its first moves bring three
// new balls each and complete no run, so the counts are known.
const TestSeed = 1;

// Starts a server for the site (`root`, the built one unless given) and a
// browser on it. `missing` names files the server answers 404 for, `replace`
// maps names to the bytes served in their place; `seed`,
// when given, fixes the game's random seed through the page's address, so
// the game deals the same balls each time; `narration` ('off') is the page's
// narration setting, given in its address too; `cpuSlowDown` slows the page's
// processor down that many times, as DevTools does to mimic a slow phone;
// `beforeLoad`, when given, is awaited with the browser ready, just before
// the page loads, and is handed the page.
async function openGame({missing = [], replace = {}, viewport = {width: 1600, height: 1300},
                         root = siteDir, seed, narration, cpuSlowDown = 1, beforeLoad} = {}) {
  const site = await serveSite(root, {missing, replace});
  const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'kelmo-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  const page = await browser.newPage();
  await page.setViewport(viewport);
  const consoleErrors = [], uncaught = [];
  page.on('console', (message) => {
    if (message.type() === 'error')
      consoleErrors.push(message.text());
  });
  page.on('pageerror', (error) => uncaught.push(error.message));
  if (cpuSlowDown > 1) {
    const cdp = await page.target().createCDPSession();
    await cdp.send('Emulation.setCPUThrottlingRate', {rate: cpuSlowDown});
  }
  if (beforeLoad)
    await beforeLoad(page);
  const query = new URLSearchParams();
  if (seed !== undefined)
    query.set('seed', seed);
  if (narration !== undefined)
    query.set('narration', narration);
  await page.goto(query.size ? `${site.url}?${query}` : site.url);
  return {
    page, site, consoleErrors, uncaught,
    async close() {
      await browser.close();
      await site.close();
      fs.rmSync(userDataDir, {recursive: true, force: true});
    },
  };
}

// Waits until the page's function holds, polling.
async function until(page, fn, {timeout = 30000, arg} = {}) {
  await page.waitForFunction(fn, {timeout, polling: 20}, arg);
}

// The canvas's pixels as 0xRRGGBB numbers, row by row.
async function canvasPixels(page) {
  const data = await page.evaluate(() => {
    const canvas = document.getElementById('kelmo');
    const bytes = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const pixels = new Array(canvas.width * canvas.height);
    for (let i = 0; i < pixels.length; i++)
      pixels[i] = bytes[4 * i] << 16 | bytes[4 * i + 1] << 8 | bytes[4 * i + 2];
    return {width: canvas.width, pixels};
  });
  return {width: data.width, at: (x, y) => data.pixels[y * data.width + x], pixels: data.pixels};
}

// A number for the whole field's picture as the page shows it now.
async function fieldHash(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('kelmo');
    const words = new Uint32Array(canvas.getContext('2d').getImageData(19, 14, 530, 531).data.buffer);
    let hash = 2166136261;
    for (let i = 0; i < words.length; i++)
      hash = Math.imul(hash ^ words[i], 16777619) >>> 0;
    return hash;
  });
}

// A cell's inside (clear of the frames) as a text: equal texts, equal pictures.
function cellPicture(screen, row, col) {
  const parts = [];
  for (let y = cellY(row) + 4; y < cellY(row) + 52; y++)
    for (let x = cellX(col) + 4; x < cellX(col) + 52; x++)
      parts.push(screen.at(x, y));
  return parts.join(',');
}

// The field: each cell's picture, and which hold a ball (any picture but the
// one most cells show, the empty cell).
function readField(screen) {
  const pictures = [], counts = new Map();
  for (let row = 1; row <= 9; row++)
    for (let col = 1; col <= 9; col++) {
      const picture = cellPicture(screen, row, col);
      pictures.push(picture);
      counts.set(picture, (counts.get(picture) || 0) + 1);
    }
  const empty = [...counts.entries()].sort((a, b) => b[1] - a[1])[0][0];
  const picture = (row, col) => pictures[(row - 1) * 9 + (col - 1)];
  const ball = (row, col) => picture(row, col) !== empty;
  const balls = [];
  for (let row = 1; row <= 9; row++)
    for (let col = 1; col <= 9; col++)
      if (ball(row, col))
        balls.push({row, col});
  return {picture, ball, balls, emptyCount: counts.get(empty)};
}

// The colour of the frame line on a cell's left side.
const frameColour = (screen, row, col) => screen.at(cellX(col) + 2, cellY(row) + 20);
const White = 0xFFFFFF, Yellow = 0xFFFF00;

// A ball and a free cell it can reach, the way to it as long as possible.
function findMove(field) {
  const inside = (r, c) => r >= 1 && r <= 9 && c >= 1 && c <= 9;
  let best = null;
  for (const from of field.balls) {
    const distance = new Map([[`${from.row},${from.col}`, 0]]);
    const queue = [from];
    while (queue.length) {
      const {row, col} = queue.shift();
      for (const [dr, dc] of [[0, 1], [0, -1], [1, 0], [-1, 0]]) {
        const r = row + dr, c = col + dc, key = `${r},${c}`;
        if (!inside(r, c) || field.ball(r, c) || distance.has(key))
          continue;
        distance.set(key, distance.get(`${row},${col}`) + 1);
        queue.push({row: r, col: c});
        const cells = distance.get(key);
        if (cells <= 6 && (!best || cells > best.cells))
          best = {from, to: {row: r, col: c}, cells};
      }
    }
  }
  return best;
}

// Clicks a canvas pixel where the page shows it, however it is scaled.
async function clickCanvas(page, x, y, button = 'left') {
  const box = await page.evaluate(() => {
    const canvas = document.getElementById('kelmo');
    const rect = canvas.getBoundingClientRect();
    return {left: rect.left, top: rect.top, scale: rect.width / canvas.width};
  });
  await page.mouse.click(box.left + (x + 0.5) * box.scale, box.top + (y + 0.5) * box.scale,
                         {button});
}

const clickCell = (page, cell, button) =>
  clickCanvas(page, cellX(cell.col) + 28, cellY(cell.row) + 20, button);

// Waits until the game is idle, waiting for input, after `presents` showings.
async function settle(page, presents = 0) {
  await until(page, (least) => window.kelmoPage && kelmoPage.idle && kelmoPage.presents > least,
              {arg: presents, timeout: 60000});
}

const presents = (page) => page.evaluate(() => kelmoPage.presents);

// Saves what the page shows as `name` in KELMO_SCREENSHOT_DIR, when set, to
// be looked at.
async function screenshot(page, name) {
  const folder = process.env.KELMO_SCREENSHOT_DIR;
  if (folder) {
    fs.mkdirSync(folder, {recursive: true});
    await page.screenshot({path: path.join(folder, name)});
  }
}

// Watches every picture the page shows from now on: `kelmoWatch.fields`
// gets the number of each distinct field picture. With `keys` (codes such
// as 'ArrowDown'), once the page has shown `afterPresents` more pictures
// those keys are pressed at the game's next pause, and `kelmoWatch.keysWhileBusy`
// tells whether the game was still busy then. Hooked on the page's own
// count of pictures, this sees every picture however fast the game runs.
async function watchPresents(page, {keys = [], afterPresents = 2} = {}) {
  await page.evaluate((keys, afterPresents) => {
    const KeyCodes = {ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40, Space: 32, F2: 113};
    const canvas = document.getElementById('kelmo');
    const fieldHash = () => {
      const data = canvas.getContext('2d').getImageData(19, 14, 530, 531).data;
      const words = new Uint32Array(data.buffer);
      let hash = 2166136261;
      for (let i = 0; i < words.length; i++)
        hash = Math.imul(hash ^ words[i], 16777619) >>> 0;
      return hash;
    };
    const pressKeys = () => {
      window.kelmoWatch.keysWhileBusy = !kelmoPage.idle;
      for (const code of keys)
        for (const type of ['keydown', 'keyup']) {
          const event = new KeyboardEvent(type, {code, key: code, bubbles: true, cancelable: true});
          // The constructor leaves the legacy key code at 0; the game reads it.
          Object.defineProperty(event, 'keyCode', {value: KeyCodes[code]});
          Object.defineProperty(event, 'which', {value: KeyCodes[code]});
          window.dispatchEvent(event);
        }
    };
    const fields = new Set();
    window.kelmoWatch = {fields: 0, keysWhileBusy: null};
    let count = kelmoPage.presents;
    const start = count;
    Object.defineProperty(kelmoPage, 'presents', {
      configurable: true,
      get: () => count,
      set: (value) => {
        count = value;
        fields.add(fieldHash());
        window.kelmoWatch.fields = fields.size;
        // The key events are sent from a task of their own, at the game's
        // next pause, not from inside its drawing.
        if (keys.length && count === start + afterPresents)
          setTimeout(pressKeys, 0);
      },
    });
  }, keys, afterPresents);
}

const watched = (page) => page.evaluate(() => window.kelmoWatch);

// Makes a move the board allows, and returns once the page has shown its
// outcome.
async function makeAMove(page) {
  const move = findMove(readField(await canvasPixels(page)));
  await clickCell(page, move.from);
  await settle(page);
  const shown = await presents(page);
  await clickCell(page, move.to);
  await settle(page, shown);
}

// The sound switch's picture as a text: equal texts, equal pictures.
async function soundPicture(page) {
  const screen = await canvasPixels(page);
  const parts = [];
  for (let y = 296; y <= 339; y++)
    for (let x = 569; x <= 714; x++)
      parts.push(screen.at(x, y));
  return parts.join(',');
}

// Returns once the wall clock's seconds end in `digit`: the game's speed
// measurement starts and ends on such turns.
async function untilDigit(digit) {
  while (Math.floor(Date.now() / 1000) % 10 !== digit)
    await sleep(10);
}

// Moves the ball of `move` ({from, to, cells}, a way `cells` long) and
// returns the milliseconds a cell took: from the press on the goal until the
// ball covers the goal's middle, which it does half a cell before it arrives.
async function cellPace(page, move, {timeout = 60000} = {}) {
  await clickCell(page, move.from);
  await settle(page);
  const x = cellX(move.to.col) + 28, y = cellY(move.to.row) + 22;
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
  await clickCell(page, move.to);
  await until(page, () => kelmoTiming.arrived > 0, {timeout});
  const {pressed, arrived} = await page.evaluate(() => kelmoTiming);
  return (arrived - pressed) / (move.cells - 0.5);
}

// The accessibility tree as a screen reader gets it (DevTools'
// Accessibility.getFullAXTree): its nodes, a property of a node, the text a
// screen reader reads of a node (its name, or the names of the text inside
// it), and a node's children.
async function axTree(client) {
  const {nodes} = await client.send('Accessibility.getFullAXTree');
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const property = (node, name) => (node.properties || []).find((p) => p.name === name)?.value.value;
  const text = (node) => {
    if (node.role?.value === 'StaticText')
      return node.name?.value || '';
    return (node.childIds || []).map((id) => byId.has(id) ? text(byId.get(id)) : '').join('');
  };
  const children = (node) => (node.childIds || []).map((id) => byId.get(id)).filter(Boolean);
  return {nodes, property, text, children};
}

// A DevTools session on the page that reads its accessibility tree.
async function accessibilityOf(page) {
  const client = await page.target().createCDPSession();
  await client.send('Accessibility.enable');
  return client;
}

module.exports = {
  openGame, until, canvasPixels, fieldHash, readField, cellPicture, frameColour, findMove, clickCanvas,
  clickCell, settle, presents, screenshot, watchPresents, watched, sleep, cellX, cellY, White, Yellow,
  siteDir, TestSeed, untilDigit, cellPace, makeAMove, soundPicture, axTree,
  accessibilityOf,
};
