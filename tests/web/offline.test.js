// The page as an installable app: the manifest and its icons and the service
// worker are served, Chromium finds nothing against installing it, and once
// visited the page plays with the network gone. A new version of the site
// takes over on the next visit.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const test = require('node:test');
const assert = require('node:assert/strict');
const zlib = require('zlib');
const k = require('./kelmo_page');

// Waits until the service worker is active and has kept the site.
async function untilKept(page) {
  await k.until(page, () => navigator.serviceWorker.ready.then((registration) =>
                              registration.active && registration.active.state === 'activated'));
}

const cacheNames = (page) => page.evaluate(() => caches.keys());

test('installable, and plays offline after the first visit', async () => {
  const game = await k.openGame();
  const {page, site} = game;
  try {
    await k.settle(page);
    await untilKept(page);

    const manifest = await page.evaluate(() => fetch('kelmo.webmanifest').then((r) => r.json()));
    assert.equal(manifest.name, 'Kelmo');
    assert.equal(manifest.display, 'standalone');
    assert.equal(manifest.background_color, '#000000');
    assert.deepEqual(manifest.icons.map((icon) => icon.sizes).sort(), ['192x192', '512x512']);
    for (const name of ['kelmo.webmanifest', 'sw.js', 'kelmo-192.png', 'kelmo-512.png'])
      assert.ok(site.sent.files.includes(name), `${name} was served`);

    const devtools = await page.target().createCDPSession();
    // Once Chromium has read the manifest, it finds nothing against installing.
    const {url, errors: manifestErrors} = await devtools.send('Page.getAppManifest');
    assert.equal(new URL(url).pathname, '/kelmo.webmanifest');
    assert.deepEqual(manifestErrors, []);
    const {installabilityErrors: errors} = await devtools.send('Page.getInstallabilityErrors');
    assert.deepEqual(errors, [], 'Chromium would install the page');

    // Every file of the site in one cache.
    const names = await cacheNames(page);
    assert.equal(names.length, 1);
    const kept = await page.evaluate((name) => caches.open(name).then((cache) => cache.keys())
                                       .then((requests) => requests.map((r) => new URL(r.url).pathname)),
                                     names[0]);
    const siteFiles = fs.readdirSync(k.siteDir).filter((name) => name !== 'sw.js');
    assert.deepEqual(kept.map((name) => name.slice(1)).sort(), siteFiles.sort());

    // The network goes, for the browser and at the server; a reload plays
    // all the same, with nothing fetched.
    await devtools.send('Network.enable');
    await devtools.send('Network.emulateNetworkConditions',
                        {offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
    site.offline(true);
    await page.reload();
    await k.settle(page);
    const field = k.readField(await k.canvasPixels(page));
    assert.equal(field.balls.length, 5, 'a new game offline');
    const shown = await k.presents(page);
    await k.clickCell(page, field.balls[0]);
    await k.settle(page, shown);
    assert.equal(k.frameColour(await k.canvasPixels(page), field.balls[0].row, field.balls[0].col),
                 k.Yellow, 'a press selects a ball offline');
    assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null),
              'the service worker served the page');
    assert.deepEqual(game.uncaught, []);
  } finally {
    await game.close();
  }
});

test('a new version takes over on the next visit and replaces the kept one', async () => {
  // A copy of the site that can be published anew.
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kelmo-site-'));
  for (const name of fs.readdirSync(k.siteDir))
    fs.copyFileSync(path.join(k.siteDir, name), path.join(folder, name));
  const game = await k.openGame({root: folder});
  const {page} = game;
  try {
    await k.settle(page);
    await untilKept(page);
    const [oldCache] = await cacheNames(page);

    // Published anew: another page title, and a worker for the new content.
    const index = path.join(folder, 'index.html'), worker = path.join(folder, 'sw.js');
    fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('<title>Kelmo</title>',
                                                                   '<title>Kelmo, again</title>'));
    fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(oldCache, oldCache + '-new'));

    // The next visit is the new version, and it is kept in place of the old.
    await page.reload();
    await k.settle(page);
    assert.equal(await page.title(), 'Kelmo, again');
    await k.until(page, (name) => caches.keys().then((names) =>
                    names.length === 1 && names[0] === name), {arg: oldCache + '-new'});

    // Offline, the kept version is the new one.
    game.site.offline(true);
    await page.reload();
    await k.settle(page);
    assert.equal(await page.title(), 'Kelmo, again');
  } finally {
    await game.close();
    fs.rmSync(folder, {recursive: true, force: true});
  }
});

// A phone keeps the whole site at the first visit: it stays small.
test('the site is at most 1 MB gzipped', () => {
  let total = 0;
  for (const name of fs.readdirSync(k.siteDir))
    total += zlib.gzipSync(fs.readFileSync(path.join(k.siteDir, name)), {level: 6}).length;
  assert.ok(total <= 1024 * 1024, `${total} bytes gzipped`);
});
