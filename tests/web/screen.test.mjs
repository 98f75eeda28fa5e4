// The page fits every browser window, phones held either way and desktop windows: each
// control shown lies inside the canvas and a tap at its centre reaches it, the board shows
// at least nine rows of eleven columns, and no button lies on a cell of a train that runs
// along the right edge of the view.

import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';

import {Game, startBrowser} from './support.mjs';

let session;
before(async () => {
  session = await startBrowser();
});
after(async () => {
  await session?.close();
});

const windows = [
  {width: 320, height: 480, phone: true},
  {width: 390, height: 844, phone: true},
  {width: 844, height: 390, phone: true},
  {width: 1200, height: 700, phone: false},
  {width: 1280, height: 800, phone: false},
  {width: 2560, height: 1440, phone: false},
];

async function openAt(size) {
  const context = await session.browser.newContext({
    viewport: {width: size.width, height: size.height},
    deviceScaleFactor: size.phone ? 2 : 1,
    hasTouch: size.phone,
    isMobile: size.phone,
  });
  const page = await context.newPage();
  const game = new Game(context, page);
  await page.goto(`${session.url}drilltrain.html?board=/data/boards/right-edge.json&seed=5&skip-story`);
  await page.evaluate(() => window.drilltrain.ready);
  await game.frames(2);
  return {game, scale: size.phone ? 2 : 1};
}

function overlap(a, b) {
  return a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];
}

function expectUsable(dump, width, height) {
  const screen = dump.screen;
  assert.equal(screen.width, width);
  assert.equal(screen.height, height);
  for (const control of screen.controls) {
    const [x, y, w, h] = control.rect;
    assert.ok(x >= -0.5 && y >= -0.5 && x + w <= width + 0.5 && y + h <= height + 0.5,
              `${control.path} lies outside the window: ${control.rect}`);
    assert.ok(control.reachable, `${control.path} cannot be tapped`);
  }
}

function inside(inner, outer) {
  return inner[0] >= outer[0] - 0.5 && inner[1] >= outer[1] - 0.5 &&
         inner[0] + inner[2] <= outer[0] + outer[2] + 0.5 &&
         inner[1] + inner[3] <= outer[1] + outer[3] + 0.5;
}

// The board in view; no standing control on it, and a panel's controls only where the
// panel itself lies (beside the board in landscape).
function expectBoardClear(dump) {
  const screen = dump.screen;
  assert.ok(screen.columns >= 11, `columns ${screen.columns}`);
  assert.ok(screen.rows >= 9, `rows ${screen.rows}`);
  assert.equal(screen.train.length, 10);
  if (screen.width > screen.height) {
    for (const panel of screen.panels) {
      assert.ok(!overlap(panel.rect, screen.play), `${panel.path} lies on the board`);
    }
  }
  for (const control of screen.controls) {
    const panel = screen.panels.find((p) => control.path.startsWith(`${p.path}/`));
    if (panel) {
      assert.ok(inside(control.rect, panel.rect), `${control.path} reaches out of its panel`);
      continue;
    }
    assert.ok(!overlap(control.rect, screen.play), `${control.path} lies on the board`);
    for (const cell of screen.train) {
      assert.ok(!overlap(control.rect, cell.rect), `${control.path} lies on the train at ${cell.pos}`);
    }
  }
}

const paths = (dump) => dump.screen.controls.map((c) => c.path);

describe('every window', () => {
  for (const size of windows) {
    test(`${size.width}x${size.height}: every screen fits and no button lies on the train`, async () => {
      const {game, scale} = await openAt(size);
      const width = size.width * scale;
      const height = size.height * scale;
      try {
        const consent = await game.dump();
        assert.equal(consent.phase, 'consent');
        assert.ok(paths(consent).includes('Canvas/PrivacyAgreement/CancelButton'));
        expectUsable(consent, width, height);

        await game.run('tap-ui Canvas/PrivacyAgreement/Toggle\n' +
                       'tap-ui Canvas/PrivacyAgreement/ConfirmButton\nframes 2');
        const title = await game.dump();
        assert.equal(title.phase, 'title');
        assert.ok(paths(title).includes('Canvas/TitleView/StartButton'));
        expectUsable(title, width, height);

        await game.run('start\nidle');
        const play = await game.dump();
        assert.equal(play.phase, 'play');
        expectUsable(play, width, height);
        expectBoardClear(play);

        await game.run('tap 25 16\nwait 0.5\ntap-ui Canvas/ButtonLayout/UpgradeButton\nwait 0.5');
        const panels = await game.dump();
        assert.ok(paths(panels).includes('Canvas/Panels/UpgradePanel/Close'));
        assert.ok(paths(panels).includes('Canvas/SensingButton'));
        assert.equal(panels.screen.panels.length, 2, "the car's backpack and the upgrades");
        expectUsable(panels, width, height);
        expectBoardClear(panels);
        assert.deepEqual(game.errors, []);
      } finally {
        await game.close();
      }
    });
  }
});
