// Measures the browser version on this machine, for the README's figures:
// the site's transfer size, page load to the first picture, a full redraw
// and showing beside one putImageData, the renderer's CPU while the game is
// idle, and the pace of a travelling ball. Benchmarks, not tests: it prints
// what it measured and asserts nothing.
//
// Usage: node tests/web/figures.js   (after scripts/web.sh --no-serve)
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const {execFileSync} = require('child_process');
const k = require('./kelmo_page');

function transferSize() {
  const groups = {wasm: /\.wasm$/, js: /\.js$/, html: /\.html$/, data: /\.(bmp|wav)$/};
  const sizes = {};
  for (const name of fs.readdirSync(k.siteDir)) {
    const bytes = fs.readFileSync(path.join(k.siteDir, name));
    const group = Object.keys(groups).find((g) => groups[g].test(name)) || 'other';
    sizes[group] = sizes[group] || {raw: 0, gzip: 0, files: 0};
    sizes[group].raw += bytes.length;
    sizes[group].gzip += zlib.gzipSync(bytes, {level: 6}).length;
    sizes[group].files++;
  }
  return sizes;
}

// Until the canvas first shows the start-up message, timed from the start of
// navigation by the page's own clock.
async function firstPicture() {
  const game = await k.openGame();
  try {
    await game.page.reload({waitUntil: 'domcontentloaded'}); // a warm server, a cold page
    await k.until(game.page, () => {
      const canvas = document.getElementById('kelmo');
      const bytes = canvas.getContext('2d').getImageData(220, 180, 200, 100).data;
      for (let i = 0; i < bytes.length; i += 4)
        if (bytes[i] > 200) {
          window.firstPictureAt = window.firstPictureAt || performance.now();
          return true;
        }
      return false;
    }, {timeout: 20000});
    return await game.page.evaluate(() => window.firstPictureAt);
  } finally {
    await game.close();
  }
}

function rendererTicks(browserPid) {
  const out = execFileSync('ps', ['-e', '-o', 'pid=,ppid=,args=']).toString().trim().split('\n');
  const processes = out.map((line) => line.trim().match(/^(\d+)\s+(\d+)\s+(.*)$/)).filter(Boolean)
                        .map((m) => ({pid: +m[1], ppid: +m[2], args: m[3]}));
  const family = new Set([browserPid]);
  for (let grew = true; grew;) {
    grew = false;
    for (const p of processes)
      if (family.has(p.ppid) && !family.has(p.pid)) {
        family.add(p.pid);
        grew = true;
      }
  }
  let ticks = 0;
  for (const p of processes)
    if (family.has(p.pid) && p.args.includes('--type=renderer')) {
      const stat = fs.readFileSync(`/proc/${p.pid}/stat`, 'utf8').split(') ')[1].split(' ');
      ticks += Number(stat[11]) + Number(stat[12]); // utime, stime
    }
  return ticks;
}

async function main() {
  const sizes = transferSize();
  let raw = 0, gzip = 0;
  for (const [group, size] of Object.entries(sizes)) {
    console.log(`${group}: ${size.files} files, ${size.raw} bytes, ${size.gzip} gzip`);
    raw += size.raw;
    gzip += size.gzip;
  }
  console.log(`site: ${raw} bytes, ${gzip} gzip`);

  const loads = [];
  for (let i = 0; i < 3; i++)
    loads.push(await firstPicture());
  console.log(`page load to "Please wait": ${loads.map((t) => t.toFixed(0)).join(', ')} ms`);

  const game = await k.openGame({viewport: {width: 800, height: 700}});
  const {page} = game;
  try {
    await k.settle(page);

    // A full redraw with its showing: S redraws the whole screen, an even
    // number of them leaves the sound as it was.
    const redraws = 200;
    // The keys are queued first and handled in one go; the time counts from
    // the last key queued to the last picture shown.
    const redraw = await page.evaluate(async (count) => {
      const shown = kelmoPage.presents;
      for (let i = 0; i < count; i++)
        window.dispatchEvent(new KeyboardEvent('keydown', {code: 'KeyS', key: 's', keyCode: 83}));
      const start = performance.now();
      while (kelmoPage.presents < shown + count || !kelmoPage.idle)
        await new Promise((resolve) => setTimeout(resolve, 0));
      return (performance.now() - start) / count;
    }, redraws);
    const put = await page.evaluate((count) => {
      const canvas = document.createElement('canvas');
      canvas.width = 737;
      canvas.height = 586;
      document.body.appendChild(canvas);
      const context = canvas.getContext('2d', {alpha: false});
      const image = new ImageData(737, 586);
      for (let i = 0; i < image.data.length; i++)
        image.data[i] = i * 7 & 0xFF;
      const start = performance.now();
      for (let i = 0; i < count; i++) {
        image.data[0] = i & 0xFF;
        context.putImageData(image, 0, 0);
      }
      const each = (performance.now() - start) / count;
      canvas.remove();
      return each;
    }, redraws);
    console.log(`DrawScreen and present: ${redraw.toFixed(3)} ms; one putImageData: ` +
                `${put.toFixed(3)} ms; ratio ${(redraw / put).toFixed(2)}`);

    // Idle: the renderer's CPU time over 10 s after the game has settled,
    // beside a blank page's in the same browser.
    await k.sleep(2000);
    const pid = game.page.browser().process().pid;
    console.log(`renderer CPU while idle: ${(await idleCpu(pid)).toFixed(2)} % of one core`);
    await page.goto('about:blank');
    await k.sleep(2000);
    console.log(`a blank page's renderer: ${(await idleCpu(pid)).toFixed(2)} % of one core`);
  } finally {
    await game.close();
  }

  // Travel: moves across several cells, from the click to the game's rest,
  // in fresh pages (each measures the machine's speed anew).
  for (let i = 0; i < 3; i++) {
    const travel = await openAndTravel();
    console.log(`travel: ${travel.cells} cells in ${travel.seconds.toFixed(2)} s, ` +
                `${(travel.seconds / travel.cells).toFixed(3)} s a cell (with the turn's redraws and new balls)`);
  }
}

async function idleCpu(browserPid) {
  const hz = Number(execFileSync('getconf', ['CLK_TCK']).toString());
  const before = rendererTicks(browserPid);
  await k.sleep(10000);
  return (rendererTicks(browserPid) - before) / hz / 10 * 100;
}

async function openAndTravel() {
  const game = await k.openGame({viewport: {width: 800, height: 700}});
  const {page} = game;
  try {
    await k.settle(page);
    const move = k.findMove(k.readField(await k.canvasPixels(page)));
    await k.clickCell(page, move.from);
    await k.settle(page);
    const shown = await k.presents(page);
    const start = Date.now();
    await k.clickCell(page, move.to);
    await k.settle(page, shown);
    return {cells: move.cells, seconds: (Date.now() - start) / 1000};
  } finally {
    await game.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
