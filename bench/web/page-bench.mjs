// The page in headless Chromium on a phone (390 × 844 CSS pixels): frames a second and
// the time each frame's callback takes on the full board (board 3 with every card shown),
// the page's download size, and the time from opening the page to its title.
//
//   scripts/web && node bench/web/page-bench.mjs [--seconds S] [--scale N]
//
// Chromium draws WebGL here in software (no GPU), so the frame rate is a floor for a phone.

import {statSync} from 'node:fs';
import {join} from 'node:path';

import {chromium} from 'playwright-core';

import {servePage} from '../../scripts/serve-page.mjs';
import {root} from '../../tests/web/support.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const at = args.indexOf(name);
  return at >= 0 && args[at + 1] !== undefined ? Number(args[at + 1]) : fallback;
};
const seconds = option('--seconds', 10);
const scales = args.includes('--scale') ? [option('--scale', 3)] : [3, 1];
const pageDir = process.env.DRILLTRAIN_PAGE_DIR || join(root, 'build', 'web');

const files = ['drilltrain.html', 'drilltrain.js', 'drilltrain.wasm', 'drilltrain.data'];
const sizes = Object.fromEntries(files.map((f) => [f, statSync(join(pageDir, f)).size]));
const total = Object.values(sizes).reduce((a, b) => a + b, 0);
console.log('download:', files.map((f) => `${f} ${(sizes[f] / 1024).toFixed(1)} KiB`).join(', '),
            `= ${(total / 1024).toFixed(1)} KiB`);

const {url, server} = await servePage({root: pageDir});
const browser = await chromium.launch({executablePath: process.env.CHROMIUM || '/usr/bin/chromium'});
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function phone(scale) {
  return {viewport: {width: 390, height: 844}, deviceScaleFactor: scale, hasTouch: true,
          isMobile: true};
}

// Opening the page to its first screen (the consent screen, then the title): the game
// built and its first frame painted.
const toTitle = [];
for (let i = 0; i < 5; i++) {
  const context = await browser.newContext(phone(3));
  const page = await context.newPage();
  await page.goto(`${url}drilltrain.html?seed=3`);
  toTitle.push(await page.evaluate(async () => {
    await window.drilltrain.ready;
    await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
    return performance.now();
  }));
  await context.close();
}
console.log(`page load to the first screen: median ${median(toTitle).toFixed(0)} ms of`,
            toTitle.map((t) => t.toFixed(0)).join(', '));

for (const scale of scales) {
  const context = await browser.newContext(phone(scale));
  const page = await context.newPage();
  await page.goto(`${url}drilltrain.html?seed=3&show-all-map&skip-story`);
  await page.evaluate(() => window.drilltrain.ready);
  await page.evaluate(() => window.drilltrain.run('start\nwait 2'));
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const metrics = async () => Object.fromEntries(
    (await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  await page.waitForTimeout(1000);  // settle: textures made, caches warm
  const before = {stats: await page.evaluate(() => window.drilltrain.stats()), at: Date.now(),
                  metrics: await metrics()};
  await page.waitForTimeout(seconds * 1000);
  const after = {stats: await page.evaluate(() => window.drilltrain.stats()), at: Date.now(),
                 metrics: await metrics()};
  const frames = after.stats.frames - before.stats.frames;
  const wall = (after.at - before.at) / 1000;
  const busy = (after.stats.busyMs - before.stats.busyMs) / frames;
  const mainThread = (after.metrics.TaskDuration - before.metrics.TaskDuration) * 1000 / frames;
  console.log(`full board at ${after.stats.outputSize.join(' × ')} pixels (scale ${scale}):`,
              `${(frames / wall).toFixed(1)} frames/s,`,
              `${busy.toFixed(2)} ms in the frame callback,`,
              `${mainThread.toFixed(2)} ms of page main-thread work a frame,`,
              `${after.stats.drawCalls} draw calls, ${after.stats.spriteTextures} picture and`,
              `${after.stats.textTextures} text textures`);
  await context.close();
}

await browser.close();
await new Promise((resolve) => server.close(resolve));
