// Playing with a finger: the browser's own touch events (not calls into the page) start
// the game, sense and dig, and end where the headless driver ends with the same taps;
// a backpack card is pressed long and dragged onto the board; the board's picture is a
// real one, Chinese labels and all.

import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';

import {decodePng} from './png.mjs';
import {openGame, runHeadless, startBrowser} from './support.mjs';

let session;
before(async () => {
  session = await startBrowser();
});
after(async () => {
  await session?.close();
});

// Board 3 puts the player at (25, 16) with a loose stone below it. The story's chats go
// to the log, so that the board is played at once.
const seed = '3';
const query = `?seed=${seed}&skip-story`;
const dugCell = [25, 17];

/// Starts board 3 by touch, senses and digs the cell below the player by touch.
async function senseAndDig(game) {
  await game.startBy('tap');
  await game.until((d) => d.buttons.sensing.shown, 'the sensing button');
  await game.tap('Canvas/SensingButton');
  await game.run('idle');
  await game.tap(`cell ${dugCell[0]} ${dugCell[1]}`);
  await game.run('idle');
  return game.dump();
}

describe('touch', () => {
  test('start, sense and dig by touch end as the headless run with the same taps', async () => {
    const game = await openGame(session, query);
    try {
      const before = await game.dump();
      const inPage = await senseAndDig(game);
      const headless = JSON.parse(runHeadless(['--seed', seed, '--skip-story'], [
        // The sensing button shows a little after the board (1 s is well after).
        'start', 'wait 1', 'tap-ui Canvas/SensingButton', 'idle',
        `tap ${dugCell[0]} ${dugCell[1]}`, 'idle', 'dump', '',
      ].join('\n')));
      const [x, y] = dugCell;
      assert.notEqual(before.phase, 'play');
      assert.equal(headless.player.fuel, headless.player.fuelLimit - 2 * headless.player.fuelConsumption,
                   'sensing and the dig each cost fuel');
      assert.equal(headless.grid.rows[y][x], null, 'the dug card is gone from the board');
      assert.equal(inPage.player.fuel, headless.player.fuel);
      assert.deepEqual(inPage.player, headless.player);
      assert.equal(inPage.grid.rows[y][x], headless.grid.rows[y][x]);
      assert.deepEqual(inPage.grid, headless.grid);
      assert.deepEqual(inPage.backpacks.map((b) => b.slots), headless.backpacks.map((b) => b.slots));
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
    }
  });

  test('a long press and a drag put a backpack card on the board', async (t) => {
    const game = await openGame(session, query);
    try {
      if (!('dropSlots' in await game.dump())) {
        // The game has no dragging of backpack cards yet; the dump gains "dropSlots" with it.
        t.todo('backpack cards cannot be dragged onto the board in this game yet');
        return;
      }
      const dug = await senseAndDig(game);
      await game.tap(`cell ${dug.player.pos[0]} ${dug.player.pos[1]}`);  // opens the backpack
      const opened = await game.until((d) => d.backpacks[0]?.shown &&
                                              d.backpacks[0].slots.some((s) => s.card),
                                      'the backpack with a card in it');
      const slot = opened.backpacks[0].slots.find((s) => s.card);
      const from = await game.locate(slot.card);
      const to = await game.locate(`cell ${dugCell[0]} ${dugCell[1]}`);
      await game.touchDrag(from, to, {holdMs: 800});
      await game.run('idle');
      const placed = await game.dump();
      const [x, y] = dugCell;
      assert.equal(placed.grid.rows[y][x]?.id, slot.id);
      const left = placed.backpacks[0].slots.find((s) => s.path === slot.path);
      assert.ok(!left.card || left.stack < slot.stack, 'the card left its slot');
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
    }
  });

  test('the privacy address opens in a new tab', async (t) => {
    const game = await openGame(session, query);
    try {
      const dump = await game.dump();
      if (!dump.consent) {
        // The consent screen with its privacy link comes with the dump's "consent".
        t.todo('the game has no consent screen yet');
        return;
      }
      // The address is not fetched: requests off this machine's page are stopped here.
      const opened = [];
      await game.context.route((url) => !url.href.startsWith(session.url), (route) => {
        opened.push(route.request().url());
        return route.abort();
      });
      await Promise.all([
        game.context.waitForEvent('page', {timeout: 10000}),
        game.tap(dump.consent.privacy),
      ]);
      await game.until(() => opened.length > 0, 'the new tab to ask for the address', 10000);
      assert.match(opened[0], /^https?:\/\//);
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
    }
  });

  test('the board is drawn, with its Chinese labels', async () => {
    const game = await openGame(session, query);
    try {
      await game.startBy('tap');
      await game.until((d) => d.buttons.sensing.shown, 'the sensing button');
      await game.frames(3);
      const shot = decodePng(await game.page.screenshot());
      const scale = shot.width / 390;
      assert.equal(shot.width, 1170);

      // Not blank: the board's cards give the picture many colours.
      const colours = new Set();
      for (let i = 0; i < shot.pixels.length; i += 4 * 97) {
        colours.add((shot.pixels[i] << 16) | (shot.pixels[i + 1] << 8) | shot.pixels[i + 2]);
      }
      assert.ok(colours.size > 200, `${colours.size} colours in the board's picture`);

      // The sensing button's label, 探测: light strokes across its middle rows, many to a
      // row as Chinese glyphs have them (a missing glyph's box would give two or four).
      const box = await game.locate('Canvas/SensingButton');
      const label = inkOf(shot, box, scale);
      assert.ok(label.ink > 0.04 * label.area, `${label.ink} light pixels of ${label.area}`);
      assert.ok(label.strokesPerRow >= 6, `${label.strokesPerRow} strokes a row`);
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
    }
  });
});

/// The light (text) pixels inside `box` (CSS pixels) of the picture, and the median number
/// of separate light runs across the rows of the middle third of where they are.
function inkOf(shot, box, scale) {
  const x0 = Math.ceil(box.left * scale);
  const y0 = Math.ceil(box.top * scale);
  const x1 = Math.floor((box.left + box.width) * scale);
  const y1 = Math.floor((box.top + box.height) * scale);
  const light = (x, y) => {
    const i = (y * shot.width + x) * 4;
    return Math.min(shot.pixels[i], shot.pixels[i + 1], shot.pixels[i + 2]) > 200;
  };
  let ink = 0;
  let top = y1;
  let bottom = y0;
  for (let y = y0; y < y1; y++) {
    for (let x = x0; x < x1; x++) {
      if (light(x, y)) {
        ink++;
        top = Math.min(top, y);
        bottom = Math.max(bottom, y);
      }
    }
  }
  const runs = [];
  const third = Math.floor((bottom - top) / 3);
  for (let y = top + third; y <= bottom - third; y++) {
    let count = 0;
    for (let x = x0 + 1; x < x1; x++) {
      if (light(x, y) && !light(x - 1, y)) count++;
    }
    runs.push(count);
  }
  runs.sort((a, b) => a - b);
  return {ink, area: (x1 - x0) * (y1 - y0), strokesPerRow: runs[Math.floor(runs.length / 2)] ?? 0};
}
