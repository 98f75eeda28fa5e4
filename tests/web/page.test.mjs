// The page on a phone: it loads cleanly at the phone's pixel density, takes its options
// from its address, and its hooks speak the headless driver's contract.

import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';

import {decodePng} from './png.mjs';
import {openGame, phone, runHeadless, startBrowser} from './support.mjs';

let session;
before(async () => {
  session = await startBrowser();
});
after(async () => {
  await session?.close();
});

describe('loading the page', () => {
  test('shows its first screen at the phone pixel density with no console error', async () => {
    const game = await openGame(session, '?seed=3', {waitForStart: false});
    const asked = [];
    game.page.on('request', (request) => asked.push(request.url()));
    try {
      await game.page.reload();
      await game.page.evaluate(() => window.drilltrain.ready);
      await game.frames(5);
      const dump = await game.dump();
      assert.ok(['consent', 'title'].includes(dump.phase), `phase ${dump.phase}`);
      const stats = await game.page.evaluate(() => window.drilltrain.stats());
      assert.deepEqual(stats.outputSize, [phone.viewport.width * phone.deviceScaleFactor,
                                          phone.viewport.height * phone.deviceScaleFactor]);
      assert.ok(stats.frames >= 4, `the browser ran ${stats.frames} frames`);
      // Nothing but the page's own files: no fonts, nothing from elsewhere. The build names
      // them by their content; its manifest and icons may come along for installing.
      const own = await game.page.evaluate(() => dtPage.files);
      const install = new Set(await game.page.evaluate(async () => {
        const href = document.querySelector('link[rel="manifest"]').getAttribute('href');
        const manifest = await (await fetch(href)).json();
        return [href, ...manifest.icons.map((icon) => icon.src)];
      }));
      const files = asked.map((url) => url.replace(/\?.*$/, '').replace(session.url, ''));
      assert.deepEqual([...new Set(files)].filter((file) => !install.has(file)).sort(),
                       ['drilltrain.html', own['drilltrain.data'], own['drilltrain.js'],
                        own['drilltrain.wasm']].sort());
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
    }
  });

  test('a bad option says what is wrong instead of starting', async (t) => {
    const cases = [
      {query: '?seed=abc', says: /--seed needs a whole number, got 'abc'/},
      {query: '?bogus', says: /unknown option '--bogus'/},
      {query: '?headless', says: /does not take 'headless'/},
      {query: '?script=walk.txt', says: /does not take 'script'/},
    ];
    for (const {query, says} of cases) {
      await t.test(query, async () => {
        const game = await openGame(session, query, {waitForStart: false});
        try {
          const failure = await game.page.evaluate(() => window.drilltrain.ready.then(
            () => null, (error) => error.message));
          assert.match(failure ?? 'it started', says);
          assert.match(await game.page.locator('#message').innerText(), says);
          assert.ok(game.errors.some((e) => says.test(e)), 'the console has the error too');
          const dump = await game.dump();
          assert.equal(dump.ok, false);
        } finally {
          await game.close();
        }
      });
    }
  });

  test('the address takes the options a browser can use', async () => {
    const game = await openGame(session, '?seed=3&show-all-map');
    try {
      const inPage = JSON.parse(await game.run('start\ndump'));
      const cells = inPage.grid.rows.flat().filter((cell) => cell !== null);
      assert.ok(cells.length > 100, `${cells.length} cards on the board`);
      assert.ok(cells.every((cell) => !cell.hide), 'no card is covered');
      const headless = JSON.parse(runHeadless(['--seed', '3', '--show-all-map'], 'start\ndump\n'));
      assert.deepEqual(inPage.grid, headless.grid);
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
    }
  });
});

describe('the hooks', () => {
  test('script commands through run() leave the state the headless driver leaves', async () => {
    const script = 'start\nwait 1\ntap-ui Canvas/SensingButton\nidle\ntap 25 17\nidle\nwait 0.5';
    const game = await openGame(session, '?seed=5');
    try {
      const output = await game.run(script + '\ndump');
      const inPage = JSON.parse(output);
      const headless = JSON.parse(runHeadless(['--seed', '5'], script + '\ndump\n'));
      assert.deepEqual(inPage.player, headless.player);
      assert.deepEqual(inPage.grid, headless.grid);
      assert.deepEqual(inPage.train, headless.train);
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
    }
  });

  test('a malformed command is refused with the line it is on', async () => {
    const game = await openGame(session, '?seed=3');
    try {
      const reply = await game.page.evaluate(() => window.drilltrain.run('frames 2\ntap x'));
      assert.equal(reply.ok, false);
      assert.match(reply.error, /script line 2/);
      const missing = await game.page.evaluate(() => window.drilltrain.locate('Canvas/NoSuchThing'));
      assert.match(missing.error, /no interface object at 'Canvas\/NoSuchThing'/);
    } finally {
      await game.close();
    }
  });
});

describe('the phone', () => {
  test('turning it resizes the drawing surface and taps still land', async () => {
    const game = await openGame(session, '?seed=3&skip-story');
    try {
      await game.run('start\nwait 1');
      await game.page.setViewportSize({width: 844, height: 390});
      await game.frames(3);
      const stats = await game.page.evaluate(() => window.drilltrain.stats());
      assert.deepEqual(stats.outputSize, [844 * 3, 390 * 3]);
      const before = await game.dump();
      await game.tap('Canvas/SensingButton');
      await game.run('idle');
      const after = await game.dump();
      assert.equal(after.player.fuel, before.player.fuel - before.player.fuelConsumption,
                   'the tap on the sensing button sensed');
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
    }
  });

  test('sound starts with the first touch and the music reaches the speakers', async () => {
    // Notes the loudest sample of every sound buffer the page hands to Web Audio.
    const listen = () => {
      window.loudest = 0;
      const start = AudioBufferSourceNode.prototype.start;
      AudioBufferSourceNode.prototype.start = function(...args) {
        for (let c = 0; this.buffer && c < this.buffer.numberOfChannels; c++) {
          for (const sample of this.buffer.getChannelData(c)) {
            window.loudest = Math.max(window.loudest, Math.abs(sample));
          }
        }
        return start.apply(this, args);
      };
    };
    const game = await openGame(session, '?seed=3', {initScript: listen});
    try {
      await game.frames(3);
      const silent = await game.page.evaluate(() => window.drilltrain.stats());
      assert.equal(silent.audioRunning, false, 'no sound before a touch');
      await game.startBy('tap');
      const playing = await game.until((d) => d.audio.playing.length > 0, 'music');
      await game.page.waitForFunction(() => window.drilltrain.stats().audioRunning);
      await game.page.waitForFunction(() => window.loudest > 0.01, null, {timeout: 10000});
      assert.ok(playing.audio.bgmVolume > 0);
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
    }
  });

  test('a desktop browser plays with the mouse and the keys too', async () => {
    const game = await openGame(session, '?seed=3&skip-story');
    try {
      await game.startBy('click');
      await game.until((d) => d.buttons.sensing.shown, 'the sensing button');
      const before = await game.dump();
      await game.page.keyboard.press('Space');  // the sensing button
      await game.frames(2);
      await game.run('idle');
      await game.page.keyboard.press('ArrowDown');  // digs the card below the player
      await game.frames(2);
      await game.run('idle');
      const after = await game.dump();
      const [x, y] = before.player.pos;
      assert.equal(after.player.fuel, before.player.fuel - 2 * before.player.fuelConsumption);
      assert.equal(after.grid.rows[y + 1][x], null, 'the card below is dug');
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
    }
  });

  test('a lost drawing context comes back with the picture', async () => {
    const game = await openGame(session, '?seed=3');
    try {
      await game.run('start\nwait 1');
      await game.frames(2);
      const lost = await game.page.evaluate(() => {
        const gl = document.getElementById('canvas').getContext('webgl');
        const extension = gl.getExtension('WEBGL_lose_context');
        extension.loseContext();
        return new Promise((resolve) => setTimeout(() => {
          const wasLost = gl.isContextLost();
          extension.restoreContext();
          resolve(wasLost);
        }, 200));
      });
      assert.ok(lost, 'the context was lost');
      await game.page.waitForFunction(
        () => !document.getElementById('canvas').getContext('webgl').isContextLost());
      await game.frames(5);
      const shot = decodePng(await game.page.screenshot());
      assert.ok(colourCount(shot) > 200, 'the board is drawn again');
      const errors = game.errors.filter((e) => !/context/i.test(e));
      assert.deepEqual(errors, []);
    } finally {
      await game.close();
    }
  });
});

/// Distinct colours among a spread of the picture's pixels.
function colourCount(shot) {
  const colours = new Set();
  for (let i = 0; i < shot.pixels.length; i += 4 * 97) {
    colours.add((shot.pixels[i] << 16) | (shot.pixels[i + 1] << 8) | shot.pixels[i + 2]);
  }
  return colours.size;
}
