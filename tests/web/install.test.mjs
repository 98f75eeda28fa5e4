// The page as an installed app: its manifest and service worker register, a visit leaves
// it able to start and play with the network cut, and a new build served at the same
// address replaces the kept one whole on the next visit.

import assert from 'node:assert/strict';
import {appendFileSync, cpSync, mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, describe, test} from 'node:test';

import {chromium} from 'playwright-core';

import {finishPage} from '../../scripts/finish-page.mjs';
import {servePage} from '../../scripts/serve-page.mjs';
import {decodePng} from './png.mjs';
import {Game, pageDir, phone, rawPageDir, runHeadless} from './support.mjs';

let browser;
const scratch = mkdtempSync(join(tmpdir(), 'drilltrain-install-'));
before(async () => {
  browser = await chromium.launch({executablePath: process.env.CHROMIUM || '/usr/bin/chromium'});
});
after(async () => {
  await browser?.close();
  rmSync(scratch, {recursive: true, force: true});
});

/// A copy of the built page in a folder of its own, served on a port of its own, so that a
/// test can rebuild it or cut it off.
async function servedCopy(name) {
  const dir = join(scratch, name);
  cpSync(pageDir, dir, {recursive: true});
  const {url, server} = await servePage({root: dir});
  return {dir, url, server};
}

/// Opens the game in `context` and waits until the service worker controls the page.
async function visit(context, url, query = '?seed=5') {
  const page = await context.newPage();
  const game = new Game(context, page);
  await page.goto(`${url}drilltrain.html${query}`);
  await page.evaluate(() => window.drilltrain.ready);
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => navigator.serviceWorker
    .controller || new Promise((resolve) => navigator.serviceWorker.addEventListener(
      'controllerchange', resolve, {once: true}))));
  return game;
}

/// The page's caches and the files in each, by name.
function cachedFiles(page) {
  return page.evaluate(async () => {
    const all = {};
    for (const key of await caches.keys()) {
      const cache = await caches.open(key);
      all[key] = (await cache.keys()).map((r) => new URL(r.url).pathname.slice(1)).sort();
    }
    return all;
  });
}

/// Waits until the only cache is the one of `build`.
async function untilOnlyCache(page, build) {
  const end = Date.now() + 30000;
  for (;;) {
    const keys = Object.keys(await cachedFiles(page));
    if (keys.length === 1 && keys[0] === `drilltrain-${build}`) return;
    if (Date.now() > end) throw new Error(`caches ${keys.join(', ')}, not only build ${build}`);
    await page.waitForTimeout(100);
  }
}

const playScript = 'start\nwait 1\ntap-ui Canvas/SensingButton\nidle\ntap 25 17\nidle\nwait 0.5';

describe('the installed page', () => {
  test('its manifest names the game, holds portrait and brings both icons', async () => {
    const {url, server} = await servedCopy('manifest');
    const context = await browser.newContext(phone);
    try {
      const game = await visit(context, url);
      const href = await game.page.getAttribute('link[rel="manifest"]', 'href');
      const manifest = await (await context.request.get(url + href)).json();
      assert.equal(manifest.name, 'drilltrain');
      assert.equal(manifest.short_name, 'drilltrain');
      assert.equal(manifest.orientation, 'portrait');
      assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
      assert.ok(['standalone', 'fullscreen'].includes(manifest.display));
      for (const size of [192, 512]) {
        const icons = manifest.icons.filter((icon) => icon.sizes === `${size}x${size}`);
        assert.deepEqual(icons.map((icon) => icon.purpose).sort(), ['any', 'maskable']);
        const png = decodePng(await (await context.request.get(url + icons[0].src)).body());
        assert.deepEqual([png.width, png.height], [size, size]);
      }
      // The worker keeps every file the page loads, and the page itself.
      const cached = await cachedFiles(game.page);
      const build = await game.page.evaluate(() => dtPage.build);
      assert.deepEqual(Object.keys(cached), [`drilltrain-${build}`]);
      const files = await game.page.evaluate(() => Object.values(dtPage.files));
      for (const file of [...files, 'drilltrain.html', href]) {
        assert.ok(cached[`drilltrain-${build}`].includes(file), `${file} is kept`);
      }
      assert.deepEqual(game.errors, []);
    } finally {
      await context.close();
      await server.cut();
    }
  });

  test('after one visit it starts and plays with the network cut', async () => {
    const {url, server} = await servedCopy('offline');
    const context = await browser.newContext(phone);
    try {
      const first = await visit(context, url);
      await first.page.close();
      // No server any more, and the browser offline as well.
      await server.cut();
      await context.setOffline(true);
      const page = await context.newPage();
      const game = new Game(context, page);
      await page.goto(`${url}drilltrain.html?seed=5`);
      await page.evaluate(() => window.drilltrain.ready);
      const inPage = JSON.parse(await game.run(playScript + '\ndump'));
      const headless = JSON.parse(runHeadless(['--seed', '5'], playScript + '\ndump\n'));
      assert.deepEqual(inPage.player, headless.player);
      assert.deepEqual(inPage.grid, headless.grid);
    } finally {
      await context.close();
      await server.cut();
    }
  });

  test('a new build at the same address replaces the kept one whole', async () => {
    const {dir, url, server} = await servedCopy('update');
    const context = await browser.newContext(phone);
    try {
      const old = await visit(context, url);
      const oldBuild = await old.page.evaluate(() => dtPage.build);
      await old.page.close();

      // The next build: the same page with a changed script, finished in place.
      const raw = join(scratch, 'raw-next');
      cpSync(rawPageDir, raw, {recursive: true});
      appendFileSync(join(raw, 'drilltrain.js'), '\nwindow.dtBuildMark = "next";\n');
      const {build} = finishPage({from: raw, to: dir});
      assert.notEqual(build, oldBuild);

      // The next visit shows the new build at once, and its worker takes over.
      const next = await visit(context, url);
      assert.equal(await next.page.evaluate(() => dtPage.build), build);
      assert.equal(await next.page.evaluate(() => window.dtBuildMark), 'next');
      await untilOnlyCache(next.page, build);
      const kept = (await cachedFiles(next.page))[`drilltrain-${build}`];
      const files = await next.page.evaluate(() => Object.values(dtPage.files));
      for (const file of files) assert.ok(kept.includes(file), `${file} of the new build is kept`);
      await next.page.close();

      // Offline, what starts is the new build, all of it.
      await server.cut();
      await context.setOffline(true);
      const page = await context.newPage();
      const offline = new Game(context, page);
      await page.goto(`${url}drilltrain.html?seed=5`);
      await page.evaluate(() => window.drilltrain.ready);
      assert.equal(await page.evaluate(() => dtPage.build), build);
      assert.equal(await page.evaluate(() => window.dtBuildMark), 'next');
      const dump = JSON.parse(await offline.run('start\nwait 1\ndump'));
      assert.equal(dump.phase, 'play');
    } finally {
      await context.close();
      await server.cut();
    }
  });
});
