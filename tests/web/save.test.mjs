// The page keeps its game in the browser's own storage: played, reloaded and continued
// with 继续, it goes on exactly as the game in a tab that was never reloaded.

import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {openGame, startBrowser} from './support.mjs';

let session;
before(async () => {
  session = await startBrowser();
});
after(async () => {
  await session?.close();
});

const query = '?seed=7&skip-story';
const played = 'wait 1\ntap 25 17\nidle\ntap 25 17\nidle\ntap 25 18\nidle';
const playedOn = 'tap 24 18\nidle\ntap 24 17\nidle';
const continueButton = 'Canvas/TitleView/ContinueButton';

/// What a resumed game must reproduce: open panels may close on resume.
function gameState(dump) {
  const closed = (list) => list.map(({shown, ...rest}) => rest);
  return {
    player: dump.player,
    train: dump.train,
    grid: dump.grid,
    backpacks: closed(dump.backpacks),
    upgrades: dump.upgradePanel.slots,
    story: dump.story,
    rounds: dump.rounds,
    bars: dump.bars,
  };
}

test('a game played, reloaded and continued goes on as the one never reloaded', async () => {
  const never = await openGame(session, query);
  const reloaded = await openGame(session, query);
  try {
    await never.startBy('tap');
    await never.run(`${played}\n${playedOn}`);
    const uninterrupted = gameState(await never.dump());

    await reloaded.startBy('tap');
    await reloaded.run(played);
    const beforeReload = gameState(await reloaded.dump());
    assert.ok(beforeReload.rounds > 0);

    // Leaving the page saves it (pagehide), whatever the last round's save did.
    await reloaded.page.reload();
    await reloaded.page.evaluate(() => window.drilltrain.ready);
    await reloaded.passConsent('tap');
    const title = await reloaded.until((d) => d.phase === 'title', 'the title');
    assert.equal(title.title.continue, true, '继续 is offered');
    assert.equal(title.title.note, null);
    const stored = await reloaded.page.evaluate(
      () => window.localStorage.getItem('drilltrain/save.json'));
    assert.equal(JSON.parse(stored).format, 'drilltrain-save');

    await reloaded.tap(continueButton);
    const resumed = await reloaded.until((d) => d.phase === 'play' && !d.loading.shown,
                                         'the saved game to be laid');
    assert.deepEqual(gameState(resumed), beforeReload);

    await reloaded.run(playedOn);
    assert.deepEqual(gameState(await reloaded.dump()), uninterrupted);
    assert.deepEqual(reloaded.errors, []);
  } finally {
    await never.close();
    await reloaded.close();
  }
});

test('a broken save in the browser is put aside and a new game starts', async () => {
  const game = await openGame(session, query, {
    initScript: () => window.localStorage.setItem('drilltrain/save.json', '{"format": "drill'),
  });
  try {
    await game.passConsent('tap');
    const title = await game.until((d) => d.phase === 'title', 'the title');
    assert.equal(title.title.continue, false);
    assert.match(title.title.note, /^存档无法继续：save\.json: not valid JSON/);
    const kept = await game.page.evaluate(() => [
      window.localStorage.getItem('drilltrain/save.json'),
      window.localStorage.getItem('drilltrain/save.json.bad'),
    ]);
    assert.deepEqual(kept, [null, '{"format": "drill']);
    const started = await game.startBy('tap');
    assert.equal(started.rounds, 0);
  } finally {
    await game.close();
  }
});
