// What the browser tests share: the page served from build/web, a phone-shaped Chromium
// (390 × 844 CSS pixels, 3 device pixels to one, touch on), the page's hooks, real touch
// input, and headless runs of the desktop program to compare with.

import {spawnSync} from 'node:child_process';
import {existsSync} from 'node:fs';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';

import {chromium} from 'playwright-core';

import {servePage} from '../../scripts/serve-page.mjs';

export const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const pageDir = process.env.DRILLTRAIN_PAGE_DIR || join(root, 'build', 'web');
/// The page as emscripten wrote it, before scripts/finish-page.mjs.
export const rawPageDir = process.env.DRILLTRAIN_RAW_PAGE_DIR ||
                          join(root, 'build', 'emscripten', 'page');
const chromiumPath = process.env.CHROMIUM || '/usr/bin/chromium';

export const phone = {
  viewport: {width: 390, height: 844},
  deviceScaleFactor: 3,
  hasTouch: true,
  isMobile: true,
};

/// A served page and a browser to open it in; `close` ends both.
export async function startBrowser() {
  if (!existsSync(join(pageDir, 'drilltrain.html'))) {
    throw new Error(`no page in ${pageDir}: build it with scripts/web`);
  }
  const {url, server} = await servePage({root: pageDir});
  // Playwright adds --no-sandbox itself when run as root (as CI is).
  const browser = await chromium.launch({executablePath: chromiumPath});
  return {
    browser,
    url,
    async close() {
      await browser.close();
      await new Promise((resolve) => server.close(resolve));
    },
  };
}

/// The game in a new phone-shaped tab, opened with `query` ("?seed=3") and started;
/// `initScript` runs in the page before its own scripts.
export async function openGame(session, query = '', {waitForStart = true, initScript} = {}) {
  const context = await session.browser.newContext(phone);
  if (initScript) await context.addInitScript(initScript);
  const page = await context.newPage();
  const game = new Game(context, page);
  await page.goto(`${session.url}drilltrain.html${query}`);
  if (waitForStart) {
    await page.evaluate(() => window.drilltrain.ready);
  }
  return game;
}

export class Game {
  constructor(context, page) {
    this.context = context;
    this.page = page;
    /// Console errors and uncaught exceptions of the page, as they came.
    this.errors = [];
    page.on('console', (message) => {
      if (message.type() === 'error') this.errors.push(message.text());
    });
    page.on('pageerror', (error) => this.errors.push(error.message));
  }

  close() {
    return this.context.close();
  }

  dump() {
    return this.page.evaluate(() => window.drilltrain.dump());
  }

  /// Runs script commands through the page's hook; throws with the driver's message when
  /// it refuses them.
  async run(script) {
    const reply = await this.page.evaluate((s) => window.drilltrain.run(s), script);
    if (!reply.ok) throw new Error(`run '${script}': ${reply.error}`);
    return reply.output;
  }

  /// Where a finger touches "start", "cell X Y" or an interface PATH (CSS pixels).
  async locate(target) {
    const place = await this.page.evaluate((t) => window.drilltrain.locate(t), target);
    if (place.error) throw new Error(`locate '${target}': ${place.error}`);
    return place;
  }

  /// Waits until the page has painted `n` more frames.
  frames(n) {
    return this.page.evaluate((count) => new Promise((resolve) => {
      const step = (left) => (left === 0 ? resolve() : requestAnimationFrame(() => step(left - 1)));
      step(count);
    }), n);
  }

  /// Polls the dump until `holds(dump)`; fails after `timeoutMs`, which leaves room for a
  /// two-core machine busy with the sanitized soak beside the browser (a page took over a
  /// minute to reach its board there).
  async until(holds, what, timeoutMs = 180000) {
    const end = Date.now() + timeoutMs;
    for (;;) {
      const dump = await this.dump();
      if (holds(dump)) return dump;
      if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
      await this.frames(1);
    }
  }

  /// A real tap of the touch screen (the browser's own touch events) on `target`.
  async tap(target) {
    const place = await this.locate(target);
    await this.page.touchscreen.tap(place.x, place.y);
    await this.frames(2);
  }

  /// A real click of the mouse on `target`.
  async click(target) {
    const place = await this.locate(target);
    await this.page.mouse.click(place.x, place.y);
    await this.frames(2);
  }

  /// A real finger: down at `from`, held for `holdMs`, moved in `steps` frames to `to`,
  /// lifted there. Points in CSS pixels.
  async touchDrag(from, to, {holdMs = 0, steps = 12} = {}) {
    const cdp = await this.context.newCDPSession(this.page);
    const touch = (type, point) => cdp.send('Input.dispatchTouchEvent', {
      type,
      touchPoints: point ? [{x: point.x, y: point.y, id: 1}] : [],
    });
    await touch('touchStart', from);
    await this.frames(1);
    if (holdMs > 0) await this.page.waitForTimeout(holdMs);
    for (let i = 1; i <= steps; i++) {
      const t = i / steps;
      await touch('touchMove', {x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t});
      await this.frames(1);
    }
    await touch('touchEnd', null);
    await this.frames(2);
    await cdp.detach();
  }

  /// Goes through the consent screen when the game shows one (ticks, confirms), by touch
  /// or, with `press` 'click', by mouse.
  async passConsent(press = 'tap') {
    const dump = await this.dump();
    if (dump.phase !== 'consent' || !dump.consent) return;
    if (!dump.consent.ticked) await this[press](dump.consent.toggle);
    await this.until((d) => d.consent?.confirm.interactable, 'the confirm button');
    await this[press](dump.consent.confirm.path);
    await this.until((d) => d.phase !== 'consent', 'the consent screen to close');
  }

  /// Presses start on the title (by touch or by mouse) and waits until the board is
  /// playable.
  async startBy(press = 'tap') {
    await this.passConsent(press);
    await this.until((d) => d.phase === 'title', 'the title');
    await this[press]('start');
    return this.until((d) => d.phase === 'play' && !d.loading.shown, 'the board to be ready');
  }
}

/// The desktop program headless with `args`, the script on standard input; the dumps it
/// wrote, parsed.
export function runHeadless(args, script) {
  const exe = process.env.DRILLTRAIN_EXE || join(root, 'build', 'debug', 'src', 'app', 'drilltrain');
  const result = spawnSync(exe, ['--headless', '--data', join(root, 'data'), ...args, '--script', '-'],
                           {input: script, encoding: 'utf8', maxBuffer: 64 << 20});
  if (result.status !== 0) {
    throw new Error(`headless run failed (${result.status}): ${result.stderr}`);
  }
  return result.stdout;
}
