// The page in headless Chromium on a phone (390 × 844 CSS pixels): frames a second and
// the time each frame's callback takes on the full board (board 3 with every card shown),
// the page's files before and after compression, the bytes a first and a second visit
// transfer, and the time from opening the page to its first screen, on a fast link and
// on a slow phone link (1.6 Mbit/s down, 150 ms round trips).
//
//   scripts/web && node bench/web/page-bench.mjs [--seconds S] [--scale N] [--runs N]
//
// Chromium draws WebGL here in software (no GPU), so the frame rate is a floor for a phone.

import {readdirSync, statSync} from 'node:fs';
import {join} from 'node:path';

import {chromium} from 'playwright-core';

import {servePage} from '../../scripts/serve-page.mjs';
import {pageDir, rawPageDir} from '../../tests/web/support.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const at = args.indexOf(name);
  return at >= 0 && args[at + 1] !== undefined ? Number(args[at + 1]) : fallback;
};
const seconds = option('--seconds', 10);
const runs = option('--runs', 5);
const scales = args.includes('--scale') ? [option('--scale', 3)] : [3, 1];
const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;

// Each file as emscripten wrote it, and as served: plain, gzip and brotli.
for (const name of ['drilltrain.html', 'drilltrain.js', 'drilltrain.wasm', 'drilltrain.data']) {
  const raw = statSync(join(rawPageDir, name)).size;
  const stem = name.replace(/\.[a-z]+$/, '');
  const extension = name.slice(stem.length);
  const served = readdirSync(pageDir).find((f) => f === name ||
    (f.startsWith(`${stem}.`) && f.endsWith(extension) && /\.[0-9a-f]{16}\./.test(f)));
  const size = (suffix) => statSync(join(pageDir, served + suffix)).size;
  console.log(`${name}: ${kib(raw)} as built, ${kib(size('.gz'))} gzip, ${kib(size('.br'))}`,
              `brotli (served as ${served})`);
}

const {url, server} = await servePage({root: pageDir});
const browser = await chromium.launch({executablePath: process.env.CHROMIUM || '/usr/bin/chromium'});
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function phone(scale) {
  return {viewport: {width: 390, height: 844}, deviceScaleFactor: scale, hasTouch: true,
          isMobile: true};
}

const slowLink = {offline: false, latency: 150, downloadThroughput: 1.6e6 / 8,
                  uploadThroughput: 0.75e6 / 8};

/// Opens the page in `context` until its first screen is painted; the milliseconds from
/// the start of the navigation and the bytes the server sent meanwhile.
async function open(context, link) {
  const page = await context.newPage();
  if (link) {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.emulateNetworkConditions', link);
  }
  const sentBefore = server.sentBytes();
  await page.goto(`${url}drilltrain.html?seed=3`);
  const ms = await page.evaluate(async () => {
    await window.drilltrain.ready;
    await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
    return performance.now();
  });
  // The service worker keeps its copy of the build before the visit counts as done.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForTimeout(300);
  const bytes = server.sentBytes() - sentBefore;
  await page.close();
  return {ms, bytes};
}

// First visits in fresh browsers, then a second visit in each: time and bytes.
for (const [label, link] of [['fast link', null], ['slow phone link', slowLink]]) {
  const first = [];
  const second = [];
  for (let i = 0; i < runs; i++) {
    const context = await browser.newContext(phone(3));
    first.push(await open(context, link));
    second.push(await open(context, link));
    await context.close();
  }
  const show = (visits) => `${median(visits.map((v) => v.ms)).toFixed(0)} ms (of ` +
    `${visits.map((v) => v.ms.toFixed(0)).join(', ')}), ${kib(median(visits.map((v) => v.bytes)))}`;
  console.log(`${label}: first visit to the first screen ${show(first)};`,
              `second visit ${show(second)}`);
}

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
