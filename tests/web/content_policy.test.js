// The page's head: the Content-Security-Policy it plays under, its
// description and its manifest's id. The seeded game loads, deals and takes a
// move with nothing refused (every refusal shows as a console error and a
// securitypolicyviolation event), while a script or style sheet the page does
// not name is refused: the policy is in force, not merely written.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const k = require('./kelmo_page');

// The console's refusals, each cut short: a refused data: address is long.
const refusals = (messages) =>
  messages.filter((text) => /Content Security Policy/i.test(text)).map((text) => text.slice(0, 160));

test('the seeded game plays under the page\'s policy, which refuses what it does not name', async () => {
  const game = await k.openGame({seed: 1});
  const {page, site, consoleErrors, uncaught} = game;
  try {
    await k.settle(page);
    await page.evaluate(() => {
      window.kelmoRefused = [];
      document.addEventListener('securitypolicyviolation',
                                (event) => kelmoRefused.push(`${event.violatedDirective} ${event.blockedURI}`));
    });
    const policy = await page.$eval('meta[http-equiv="Content-Security-Policy"]', (meta) => meta.content);
    for (const loose of ["'unsafe-inline'", "'unsafe-eval'", '*', 'http:', 'https:'])
      assert.ok(!policy.split(/[ ;]+/).includes(loose), `the policy grants ${loose}: ${policy}`);

    // The board came, and a move plays to its end: the ball leaves its cell.
    const before = k.readField(await k.canvasPixels(page));
    assert.equal(before.balls.length, 5, 'the first board shows its five balls');
    const move = k.findMove(before);
    await k.clickCell(page, move.from);
    await k.settle(page);
    const shown = await k.presents(page);
    await k.clickCell(page, move.to);
    await k.settle(page, shown);
    const after = k.readField(await k.canvasPixels(page));
    assert.ok(!after.ball(move.from.row, move.from.col), 'the moved ball left its cell');
    assert.deepEqual(refusals(consoleErrors), [], 'nothing the page needs was refused');
    assert.deepEqual(await page.evaluate(() => kelmoRefused), [], 'nothing refused while playing');
    assert.deepEqual(uncaught, []);
    // The page's inline script ran: it registers the service worker.
    await k.until(page, () => navigator.serviceWorker.ready.then(() => true));

    // What the page does not name is refused.
    const injected = await page.evaluate(() => {
      const script = document.createElement('script');
      script.textContent = 'window.kelmoInjected = true;';
      document.body.append(script);
      const style = document.createElement('style');
      style.textContent = 'body { color: rgb(1, 2, 3); }';
      document.head.append(style);
      return new Promise((resolve) => setTimeout(() => resolve({
        ran: window.kelmoInjected === true,
        styled: getComputedStyle(document.body).color === 'rgb(1, 2, 3)',
        refused: kelmoRefused,
      }), 200));
    });
    assert.equal(injected.ran, false, 'a script the page does not name ran');
    assert.equal(injected.styled, false, 'a style sheet the page does not name applied');
    assert.deepEqual(injected.refused.map((line) => line.split(' ')[0]).sort(),
                     ['script-src-elem', 'style-src-elem']);

    // The description search engines and link previews show.
    const description = await page.$eval('meta[name="description"]', (meta) => meta.content);
    assert.match(description, /ball game/);
    // The manifest names the app's id, and Chromium takes it as the id.
    const devtools = await page.target().createCDPSession();
    const {appId} = await devtools.send('Page.getAppId');
    const manifest = await page.evaluate(() => fetch('kelmo.webmanifest').then((r) => r.json()));
    assert.equal(manifest.id, 'index.html');
    assert.equal(appId, new URL('index.html', site.url).href);
  } finally {
    await game.close();
  }
});
