// The page's screen against the headless host's: the start screen, and the
// screen after a drag selects a stretch and a key runs an effect on it, are
// the same pixels (the headless shots leave the mouse pointer out; so does
// the frame read back here).
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const path = require('node:path');
const { startServer, launch, quietFrame, machineWait, screenPoint, pixelDifference } = require('./page_session');
const { runHeadless } = require('./headless_run');
const { readPng } = require('./png');

// Loads the first sample (Shift-F10, Enter takes the mask, Enter the first
// name), drags a selection and makes it louder (4). The drag holds the
// button at its start for a while: headless two mouse steps there, each
// seen by a read, and the page waits 300 ms of machine time after each step,
// so that the program reads the press there more than once however often it
// polls (it takes the press where its second read sees the button held); the
// moves after it may be read any number of times.
const LOAD = ['Shift-F10', 'Enter', 'Enter'];
const DRAG = [[150, 120, 1], [150, 120, 1], [230, 120, 1], [330, 120, 1], [330, 120, 0]];

test('the page shows what the headless host shows', async (t) => {
  const server = await startServer();
  const browser = await launch();
  t.after(async () => { await browser.close(); server.kill(); });

  const work = runHeadless([
    'wait 1000', 'shot start.png',
    ...LOAD.flatMap((k) => ['key ' + k, 'wait 300']),
    'shot loaded.png',
    ...DRAG.flatMap(([x, y, b]) => [`mouse ${x} ${y} ${b}`, 'wait 300']),
    'key 0x34', 'wait 1000', 'shot louder.png',
    'key 0x51', ''].join('\n'));

  const page = await browser.newPage();
  await page.setViewport({ width: 1300, height: 1000 });
  await page.goto(`${server.url}?sound=off`);

  // The steps change the screen, so equal screens mean the page followed.
  const shots = ['start', 'loaded', 'louder'].map((n) => readPng(path.join(work, n + '.png')).rgba);
  assert.ok(pixelDifference(shots[0], shots[1]).count > 1000);
  assert.ok(pixelDifference(shots[1], shots[2]).count > 100);

  await t.test('start screen', async () => {
    const shown = await quietFrame(page);
    const expected = readPng(path.join(work, 'start.png')).rgba;
    assert.deepStrictEqual(pixelDifference(shown, expected), { count: 0, first: null });
  });

  await t.test('a loaded sample, a selection and an effect', async () => {
    const keyName = { 'Shift-F10': ['Shift', 'F10'], Enter: ['Enter'] };
    for (const k of LOAD) {
      const keys = keyName[k];
      for (const key of keys) await page.keyboard.down(key);
      for (const key of keys.reverse()) await page.keyboard.up(key);
      await quietFrame(page, 400);
    }
    const loaded = await quietFrame(page);
    assert.deepStrictEqual(pixelDifference(loaded, readPng(path.join(work, 'loaded.png')).rgba),
      { count: 0, first: null });
    for (const [i, [x, y, b]] of DRAG.entries()) {
      if (i > 0 && x === DRAG[i - 1][0] && b === DRAG[i - 1][2]) continue;
      const p = await screenPoint(page, x, y);
      await page.mouse.move(p.x, p.y);
      if (i === 0) await page.mouse.down();
      if (!b) await page.mouse.up();
      // Held for machine time, not wall time: a press and a move that
      // reached the machine together would look like a press at the move.
      await machineWait(page, 300);
    }
    await quietFrame(page, 400);
    await page.keyboard.press('4');
    const louder = await quietFrame(page);
    assert.deepStrictEqual(pixelDifference(louder, readPng(path.join(work, 'louder.png')).rgba),
      { count: 0, first: null });
  });
});
